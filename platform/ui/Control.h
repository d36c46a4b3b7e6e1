#pragma once

#include "display/Sprite.h"

#include <QLoggingCategory>

#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcUi)

namespace ui {

// What changed since the last validation.
enum Invalidation : unsigned {
    INVALIDATION_FLAG_SIZE = 1u << 0,
    INVALIDATION_FLAG_STATE = 1u << 1,
    INVALIDATION_FLAG_DATA = 1u << 2,
    INVALIDATION_FLAG_STYLES = 1u << 3,
    INVALIDATION_FLAG_LAYOUT = 1u << 4,
    INVALIDATION_FLAG_SKIN = 1u << 5,
    INVALIDATION_FLAG_ALL = 0xffffffffu,
};

// The base of every UI control. On its first addition to the stage the theme of the stage's window styles it
// (by class and style name), then it initialises once; after that, changes mark it invalid and it draws once
// per validation, at its stage's next frame or at once when validate() is called.
// Its width and height are explicit when set, measured by the control otherwise; setting them never scales.
class Control : public display::Sprite {
public:
    Control();
    ~Control() override;

    static inline const QString INITIALIZE = QStringLiteral("initialize");

    const QString& styleName() const { return _styleName; }
    void setStyleName(const QString& name);

    bool isEnabled() const { return _isEnabled; }
    virtual void setIsEnabled(bool value);

    bool isInitialized() const { return _isInitialized; }
    bool isInvalid(unsigned flags = INVALIDATION_FLAG_ALL) const { return (_invalid & flags) != 0; }
    void invalidate(unsigned flags = INVALIDATION_FLAG_ALL);
    // Draws now when anything is invalid (initialising first when on the stage and not yet initialised).
    void validate() override;

    double width() const override { return _actualWidth * scaleX(); }
    double height() const override { return _actualHeight * scaleY(); }
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setSize(double width, double height);
    double explicitWidth() const { return _explicitWidth; }
    double explicitHeight() const { return _explicitHeight; }
    bool hasExplicitWidth() const { return !std::isnan(_explicitWidth); }
    bool hasExplicitHeight() const { return !std::isnan(_explicitHeight); }
    double actualWidth() const { return _actualWidth; }
    double actualHeight() const { return _actualHeight; }

    // Its rectangle, united with its children's bounds.
    QRectF localBounds() const override;

protected:
    // Runs once, after the theme has styled the control.
    virtual void initialize() {}
    // Runs at each validation with the flags that were invalid.
    virtual void draw() {}
    // Sets the measured size where no explicit size is set; returns whether it changed.
    bool setSizeInternal(double width, double height);
    // Takes touches over the whole rectangle, not only where children lie.
    void setHitsWholeRectangle(bool value) { _hitsWholeRectangle = value; }
    DisplayObject* hitTest(QPointF localPoint) override;

private:
    void onStage();

    QString _styleName;
    bool _isEnabled = true;
    bool _isInitialized = false;
    bool _isValidating = false;
    bool _styled = false;
    bool _hitsWholeRectangle = false;
    unsigned _invalid = INVALIDATION_FLAG_ALL;
    unsigned _delayedInvalid = 0;
    double _explicitWidth = NAN;
    double _explicitHeight = NAN;
    double _actualWidth = 0;
    double _actualHeight = 0;
    runtime::Subscription _addedToStage;
};

} // namespace ui

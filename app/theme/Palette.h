/*
 * Holds the colours that the theme builds its skins and text formats from; CORAL_DARK and
 * TEAL_DARK are the lower gradient ends under CORAL and TEAL.
 */
#pragma once

#include <QColor>

namespace vorlix {

// The app's colours, around the app colour 0x333645.
struct Palette {
    // The theme's translucent drawer spells out APP and APP_DARK again with alpha 235, so a change
    // to either has to be made there too.
    static inline const QColor APP{0x33, 0x36, 0x45};
    static inline const QColor APP_DARK{0x25, 0x27, 0x33};
    static inline const QColor APP_LIGHT{0x45, 0x49, 0x5c};
    static inline const QColor CORAL{0xff, 0x6f, 0x61};
    static inline const QColor CORAL_DARK{0xe0, 0x52, 0x47};
    static inline const QColor TEAL{0x2e, 0xc4, 0xb6};
    static inline const QColor TEAL_DARK{0x1f, 0xa3, 0x97};
    static inline const QColor SUN{0xff, 0xc9, 0x4a};
    static inline const QColor RED{0xf0, 0x45, 0x4f};
    static inline const QColor TEXT{0xff, 0xff, 0xff};
    static inline const QColor TEXT_DIM{0xc9, 0xcc, 0xd8};
};

} // namespace vorlix

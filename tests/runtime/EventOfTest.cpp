#include "runtime/EventOf.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Note {
    QString text;
};
struct Count {
    int value = 0;
};
struct Photo {};

class Notice : public runtime::EventOf<runtime::Event, std::shared_ptr<Note>, std::shared_ptr<Count>> {
public:
    using EventOf::EventOf;
};
// Built on Notice, carrying a payload of its own and none of Notice's.
class PhotoNotice : public runtime::EventOf<Notice, std::shared_ptr<Photo>> {
public:
    using EventOf::EventOf;
};

template <class E, class P>
concept Readable = requires(const E& event) {
    event.template payload<P>();
};

// A sender can give no other payload, and a receiver can ask for no other.
static_assert(std::is_constructible_v<Notice, QString, std::shared_ptr<Note>>);
static_assert(std::is_constructible_v<Notice, QString, bool, std::shared_ptr<Count>>);
static_assert(!std::is_constructible_v<Notice, QString, std::shared_ptr<Photo>>);
static_assert(!std::is_constructible_v<Notice, QString, int>);
static_assert(!std::is_constructible_v<Notice, QString, std::any>);
static_assert(std::is_constructible_v<PhotoNotice, QString, std::shared_ptr<Photo>>);
static_assert(!std::is_constructible_v<PhotoNotice, QString, std::shared_ptr<Note>>);
static_assert(Readable<Notice, std::shared_ptr<Note>> && !Readable<Notice, std::shared_ptr<Photo>>);
static_assert(Readable<PhotoNotice, std::shared_ptr<Photo>> && !Readable<PhotoNotice, std::shared_ptr<Note>>);
static_assert(runtime::carriesPayload<PhotoNotice, const std::shared_ptr<Photo>&>);

} // namespace

TEST(EventOf, CarriesItsPayloadAndReadsNoneAsEmpty) {
    auto note = std::make_shared<Note>(Note{QStringLiteral("hello")});
    Notice carrying(QStringLiteral("N"), note);
    EXPECT_EQ(carrying.payload<std::shared_ptr<Note>>(), note);
    EXPECT_FALSE(carrying.bubbles());

    Notice bubbling(QStringLiteral("N"), true, std::make_shared<Count>(Count{3}));
    EXPECT_TRUE(bubbling.bubbles());
    EXPECT_EQ(bubbling.payload<std::shared_ptr<Count>>()->value, 3);

    const Notice empty(QStringLiteral("N"));
    EXPECT_FALSE(empty.data().has_value());
    EXPECT_EQ(empty.payload<std::shared_ptr<Note>>(), nullptr);

    auto photo = std::make_shared<Photo>();
    PhotoNotice derived(QStringLiteral("P"), photo);
    EXPECT_EQ(derived.payload<std::shared_ptr<Photo>>(), photo);
    EXPECT_NE(dynamic_cast<Notice*>(&derived), nullptr);
}

// Another of the listed types than the one asked for: fatal in a debug build; logged and read as none in a
// release build.
TEST(EventOfDeathTest, PayloadOfAnotherListedTypeFailsLoudly) {
    const Notice counting(QStringLiteral("N"), std::make_shared<Count>(Count{1}));
    EXPECT_DEBUG_DEATH(EXPECT_EQ(counting.payload<std::shared_ptr<Note>>(), nullptr), "wrong type");
    const runtime::Event untyped(QStringLiteral("E"), false, QStringLiteral("text"));
    EXPECT_DEBUG_DEATH(EXPECT_EQ(untyped.dataAs<int>(), 0), "wrong type");
    EXPECT_EQ(untyped.dataAs<QString>(), QStringLiteral("text"));
}

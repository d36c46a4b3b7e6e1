// The share types reach the real services through the context's tables.
#include "AppFixture.h"
#include "EventAbstract.h"
#include "model/managerPopup/EventManagerPopup.h"
#include "model/vo/VOError.h"
#include "ui/PopUpManager.h"

#include <gtest/gtest.h>

using namespace vorlix;

// No network notice is sent before the share request, so the state is still unknown and must count
// as offline.
TEST(ShareWiring, FacebookBeforeTheFirstProbeNoticeReportsNoNetwork) {
    AppFixture app;
    app.start();
    QStringList messages;
    const runtime::Subscription heard =
        app.bus().addEventListener(EventAbstract::ERROR, [&](runtime::Event& event) {
            const auto error = static_cast<EventAbstract&>(event).payload<std::shared_ptr<VOError>>();
            // A missing payload is recorded as an empty string, which fails the comparison below
            // instead of crashing.
            messages << (error ? error->message() : QString());
        });
    EventManagerPopup share(EventManagerPopup::SHARE_FACEBOOK);
    app.bus().dispatchEvent(share);
    // Comparing whole lists also rejects a second report of the same error.
    EXPECT_EQ(messages, QStringList{app.window.resourceManager().getString("default", "error.network")});
    EXPECT_EQ(app.window.popUps()->numPopUps(), 1) << "the info popup";
}

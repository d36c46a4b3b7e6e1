/*
 * Checks how multipart/form-data bodies are assembled and how their boundary is chosen. A scripted
 * boundary source makes the output predictable, so whole bodies can be compared byte for byte and
 * the draws counted. The real generators are random and are tested by range, length and difference
 * instead. The last test sends a body through HttpClient to a TLS loopback server, where the
 * callback needs the manual clock to be advanced after the response has arrived.
 */
#include "net/MultipartBody.h"
#include "net/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualClock.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

using net::MultipartBody;

namespace {

// Hands out the boundaries given, in turn, and counts the draws.
struct ScriptedBoundaries {
    // Must not be empty, because the source takes the draw count modulo this size. A single entry
    // is handed out again on every draw.
    QList<QByteArray> boundaries;
    int draws = 0;
    // The lambda captures this, so the struct has to outlive every body that still draws from it.
    MultipartBody::BoundarySource source() {
        return [this] { return boundaries.value(draws++ % boundaries.size()); };
    }
};

} // namespace

TEST(MultipartBodyTest, FilePartAndPlainFieldsByteForByte) {
    ScriptedBoundaries draw{{"12345678"}};
    MultipartBody upload(draw.source());
    // The length is explicit because the data ends in a zero byte, at which a bare literal would
    // be cut short. The nine bytes are 0x89, three letters, CR, LF, 0x1A, LF and zero.
    const QByteArray png("\x89PNG\r\n\x1a\n\0", 9);
    upload.addFile("photo", "test.png", "image/png", png);
    const MultipartBody::Encoded vk = upload.encode();
    EXPECT_EQ(vk.contentType, "multipart/form-data; boundary=12345678");
    EXPECT_EQ(vk.body, "--12345678\r\n"
                       "Content-Disposition: form-data; name=\"photo\"; filename=\"test.png\"\r\n"
                       "Content-Type: image/png\r\n"
                       "\r\n" +
                           png +
                           "\r\n"
                           "--12345678--\r\n");

    // Draws from the same one-entry source, so the boundary is 12345678 again. Plain fields carry
    // neither a filename nor a Content-Type, and é is written as its two UTF-8 bytes.
    MultipartBody status(draw.source());
    status.addField("status", QString::fromUtf8("Vorlix é").toUtf8()).addField("media[]", "JPEG");
    EXPECT_EQ(status.encode().body, QByteArray("--12345678\r\n"
                                               "Content-Disposition: form-data; name=\"status\"\r\n"
                                               "\r\n"
                                               "Vorlix \xC3\xA9\r\n"
                                               "--12345678\r\n"
                                               "Content-Disposition: form-data; name=\"media[]\"\r\n"
                                               "\r\n"
                                               "JPEG\r\n"
                                               "--12345678--\r\n"));
}

TEST(MultipartBodyTest, BoundaryIsDrawnAgainWhileItOccursInAPart) {
    ScriptedBoundaries draw{{"aaa", "bbb", "ccc"}};
    MultipartBody body(draw.source());
    // "aaa" is rejected for "--aaa" in the first field and "bbb" for "--bbb" in the second, so the
    // third draw, "ccc", is the one used. All parts have to be searched, not just the first.
    body.addField("first", "x--aaay").addField("second", "bbb is fine, --bbb is not");
    const MultipartBody::Encoded encoded = body.encode();
    EXPECT_EQ(draw.draws, 3);
    EXPECT_EQ(encoded.boundary, "ccc");
    EXPECT_TRUE(encoded.body.startsWith("--ccc\r\n"));

    ScriptedBoundaries plain{{"aaa"}};
    MultipartBody noDash(plain.source());
    noDash.addField("f", "aaa");
    EXPECT_EQ(noDash.encode().boundary, "aaa") << "only \"--\" and the boundary together clash";
    // A false clash would show here as a second draw, even though the source could only return
    // "aaa" again.
    EXPECT_EQ(plain.draws, 1);
}

TEST(MultipartBodyTest, DrawnBoundaries) {
    for (int i = 0; i < 50; ++i) {
        bool number = false;
        // The conversion sets number to false for text that is not a whole decimal number. A minus
        // sign would still convert, hence the separate lower bound; the upper bound itself is
        // allowed.
        const qint64 value = MultipartBody::decimalBoundary().toLongLong(&number);
        EXPECT_TRUE(number);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 100000000);
    }
    const QByteArray one = MultipartBody::randomBoundary();
    EXPECT_EQ(one.size(), 32);
    EXPECT_NE(one, MultipartBody::randomBoundary());
}

TEST(MultipartBodyTest, PostedWithItsContentType) {
    support::ManualClock clock;
    support::LoopbackHttpServer server(support::LoopbackHttpServer::Transport::Tls);
    net::HttpClient client(clock, {5000, {support::testCaCertificate()}});
    MultipartBody body;
    body.addFile("photo", "test.png", "image/png", "bytes");
    bool done = false;
    runtime::Subscription call = client.send(net::HttpRequest::post(server.url("/upload"), body),
                                             [&](const net::HttpResponse&) { done = true; });
    // Arrival does not run the callback yet: the clock step that follows gives the client the
    // frame in which it calls back.
    ASSERT_TRUE(support::waitFor([&] { return client.arrivedCount() == 1; }));
    clock.advance(16);
    EXPECT_TRUE(done);
    ASSERT_EQ(server.requestCount(), 1);
    const QByteArray contentType = server.requests()[0].header("Content-Type");
    ASSERT_TRUE(contentType.startsWith("multipart/form-data; boundary="));
    // The boundary is not scripted here, so it is read from the header, after the first "=". The
    // body must open and close with the same one, or the receiver could not split it.
    const QByteArray boundary = contentType.mid(contentType.indexOf('=') + 1);
    EXPECT_TRUE(server.requests()[0].body.startsWith("--" + boundary + "\r\n"));
    EXPECT_TRUE(server.requests()[0].body.endsWith("\r\n--" + boundary + "--\r\n"));
}

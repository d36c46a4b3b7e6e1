/*
 * Checks OAuth 1.0 signing from the inside out: percent encoding, the base string, the HMAC-SHA1
 * signature over it, then the complete parameter list and the Authorization header. Fixed inputs
 * have fixed results, which is why the clock and the nonce source can be passed in as lambdas. A
 * signer built without them takes both from the system, so the last test checks the form of the
 * values and that nonces differ.
 */
#include "net/OAuth1Signer.h"

#include <gtest/gtest.h>

using net::OAuth1Signer;

TEST(OAuth1SignerTest, PhotosExampleOfTheRfc) {
    const QUrl url("http://photos.example.net/photos?file=vacation.jpg&size=original");
    // Given out of order and without the query's file and size. The base string has to merge both
    // sets and sort them, which puts file first and size last.
    const OAuth1Signer::Params protocol{{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
                                        {"oauth_token", "nnpp935s01sl7vtp"},
                                        {"oauth_signature_method", "HMAC-SHA1"},
                                        {"oauth_timestamp", "137131202"},
                                        {"oauth_nonce", "chapoH"}};
    const QByteArray base = OAuth1Signer::baseString("GET", url, protocol);
    EXPECT_EQ(base, "GET&http%3A%2F%2Fphotos.example.net%2Fphotos&file%3Dvacation.jpg%26oauth_consumer_key%3D"
                    "dpf43f3p2l4k3l03%26oauth_nonce%3DchapoH%26oauth_signature_method%3DHMAC-SHA1%26oauth_"
                    "timestamp%3D137131202%26oauth_token%3Dnnpp935s01sl7vtp%26size%3Doriginal");
    // The consumer secret comes before the token secret. The result is plain Base64 and may hold
    // "/", "+" and "="; percent encoding is left to the header.
    EXPECT_EQ(OAuth1Signer::signature(base, "kd94hf93k423kf44", "pfsferu6ol9j7j98"),
              "MdpQcU8iPSUjWoN/UDMsK2sui9I=");
}

TEST(OAuth1SignerTest, StatusUpdateExampleSignedWithVersionAndForm) {
    const OAuth1Signer signer([] { return qint64(1318622958); },
                              [] { return QByteArray("kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg"); });
    const OAuth1Signer::Credentials credentials{
        "xvz1evFS4wEEPTGEFPHBog", "kAcSOqF21Fu85e7zjz7ZN2U4ZRhfV3WpwPAoE3Z7kBw",
        "379629081-TrCcUDmFiGpMDrEGElAFRpVFFO2IwXVlP3tqZFKd", "LswwdoUaIvS8ltyTt5jkRh4J50vUPVVHtR2YPi5kE"};
    // The query parameter and the status field are covered by the signature but not returned: the
    // result holds just the oauth_ parameters.
    const OAuth1Signer::Params protocol =
        signer.sign("POST", QUrl("https://api.twitter.com/1.1/statuses/update.json?include_entities=true"),
                    credentials, {{"status", "Hello Ladies + Gentlemen, a signed OAuth request!"}});
    // Order counts in this comparison: names ascending, with oauth_signature appended last because
    // it is computed from the others.
    const OAuth1Signer::Params expected{{"oauth_consumer_key", "xvz1evFS4wEEPTGEFPHBog"},
                                        {"oauth_nonce", "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg"},
                                        {"oauth_signature_method", "HMAC-SHA1"},
                                        {"oauth_timestamp", "1318622958"},
                                        {"oauth_token", "379629081-TrCcUDmFiGpMDrEGElAFRpVFFO2IwXVlP3tqZFKd"},
                                        {"oauth_version", "1.0"},
                                        {"oauth_signature", "hCtSmYh+iHYCEqBWrE7C7hYmtUk="}};
    EXPECT_EQ(protocol, expected);
    EXPECT_EQ(OAuth1Signer::authorizationHeader({{"oauth_nonce", "a b"}, {"oauth_signature", "x+/="}}),
              "OAuth oauth_nonce=\"a%20b\", oauth_signature=\"x%2B%2F%3D\"");
}

TEST(OAuth1SignerTest, PercentEncoding) {
    struct Case {
        QByteArray text;
        QByteArray encoded;
    };
    // Unreserved characters pass unchanged and a space becomes %20, not the "+" of form encoding.
    // Other text is encoded per UTF-8 byte, so é gives two escapes and the emoji four.
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"1+1=2", "1%2B1%3D2"},
        {":/?#[]@!$&'()*,;%", "%3A%2F%3F%23%5B%5D%40%21%24%26%27%28%29%2A%2C%3B%25"},
        {QString::fromUtf8("é☃").toUtf8(), "%C3%A9%E2%98%83"},
        {QString::fromUtf8("😀").toUtf8(), "%F0%9F%98%80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OAuth1Signer::percentEncode(c.text), c.encoded) << c.text.constData();
}

TEST(OAuth1SignerTest, BaseStringSortsEncodedNamesThenValuesAndKeepsOddPorts) {
    // "a%20b" sorts before "a%3Db" and "a-" by its encoded form; equal names sort by value.
    const QByteArray base =
        OAuth1Signer::baseString("post", QUrl("HTTPS://Example.COM:8443/a%20path?z=1&a=2"),
                                 {{"a b", "x"}, {"a=b", "y"}, {"a", "1"}, {"a-", "z"}});
    // Sorting the raw names would put "a-" before "a=b". Encoded, "%" (0x25) sorts before "-"
    // (0x2D), so "a-" follows both escaped names. The a=1 of the list and the a=2 of the query are
    // ordered together by value. The path's %20 becomes %2520 because the finished URL is encoded
    // once more.
    EXPECT_EQ(base, "POST&https%3A%2F%2Fexample.com%3A8443%2Fa%2520path&"
                    "a%3D1%26a%3D2%26a%2520b%3Dx%26a%253Db%3Dy%26a-%3Dz%26z%3D1");
    EXPECT_TRUE(OAuth1Signer::baseString("GET", QUrl("https://example.com:443"), {})
                    .startsWith("GET&https%3A%2F%2Fexample.com%2F&"))
        << "the default port and an empty path";
}

TEST(OAuth1SignerTest, FreshNonceAndWholeSecondsFromTheSystem) {
    const OAuth1Signer signer;
    // The two empty credentials are the token and its secret, as before a request token has been
    // obtained.
    const OAuth1Signer::Params one =
        signer.sign("GET", QUrl("https://example.com/"), {"key", "secret", {}, {}});
    const OAuth1Signer::Params two =
        signer.sign("GET", QUrl("https://example.com/"), {"key", "secret", {}, {}});
    // Index 1 is the nonce and index 3 the timestamp, by the sorted order. A left-out oauth_token
    // does not shift them, since it would come after both.
    EXPECT_NE(one[1].second, two[1].second);
    EXPECT_EQ(one[1].second.size(), 32);
    bool whole = false;
    // A fraction such as "1.5" would fail the conversion, so whole proves full seconds. It has to
    // be read after this call, which sets it.
    EXPECT_GT(one[3].second.toLongLong(&whole), 1700000000);
    EXPECT_TRUE(whole);
    for (const auto& [name, value] : one)
        EXPECT_NE(name, "oauth_token") << "no token, no oauth_token";
}

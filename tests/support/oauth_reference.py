"""Signs a request as oauthlib would, to check our signatures against an implementation not our own.

Reads one JSON object from stdin: method, uri, headers (object), body (text), consumer_secret, token_secret.
Writes one JSON object: expected (oauthlib's HMAC-SHA1 signature), given (the request's oauth_signature),
params (every parameter oauthlib collected, the signature included)."""
import json
import sys
from urllib.parse import urlparse

from oauthlib.oauth1.rfc5849 import signature

r = json.load(sys.stdin)
headers = r["headers"]
content_type = next((v for k, v in headers.items() if k.lower() == "content-type"), "")
form = content_type.split(";")[0].strip().lower() == "application/x-www-form-urlencoded"
body = r["body"] if form else None
query = urlparse(r["uri"]).query
params = signature.collect_parameters(uri_query=query, body=body, headers=headers, exclude_oauth_signature=True)
base = signature.signature_base_string(
    r["method"], signature.base_string_uri(r["uri"]), signature.normalize_parameters(params))
expected = signature.sign_hmac_sha1(base, r["consumer_secret"], r["token_secret"])
everything = signature.collect_parameters(uri_query=query, body=body, headers=headers,
                                          exclude_oauth_signature=False)
given = dict(everything).get("oauth_signature")
json.dump({"expected": expected, "given": given, "params": everything}, sys.stdout)

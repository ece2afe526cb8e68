#!/usr/bin/env bash
# Holds the SNMP codec against OpenSSL's ASN.1 code: that reads our requests, and writes a response for us to read.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

clang++ -std=c++20 -I"$root" -o snmp_tool "$root/tests/host/snmp_tool.cpp" \
    "$root"/comm/transport/{ber,snmp_message,snmp_command}.cpp

# expect_request FORM COMMUNITY ENTERPRISE COMMAND IDENTIFIER
expect_request() {
    printf '%b' "$4" | ./snmp_tool "$1" "$2" "$3" >request
    openssl asn1parse -inform DER -in request |
        sed -E 's/^ *[0-9]+:d=([0-9]+).*(cons|prim): */\1 /; s/ +/ /g; s/ $//' >parsed
    diff parsed - <<TEXT
0 SEQUENCE
1 INTEGER :00
1 OCTET STRING :$2
1 cont [ 0 ]
2 INTEGER :01
2 INTEGER :00
2 INTEGER :00
2 SEQUENCE
3 SEQUENCE
4 OBJECT :$5
4 NULL
TEXT
}

expect_request mibd4 duzuvu 32473 'ia\x01\x00\x00' 1.3.6.1.4.1.32473.1.2.2.44.1.1.2.1.105.97.1.0.0
expect_request counted office 99 'cd\x01\x00\x80' 1.3.6.1.4.1.99.1.2.2.40.1.1.2.8.8.0.5.99.100.1.0.128
expect_request mibd4 a-longer-community 4294967295 'rj\x06\x00\x00\x02\xff\x7f\xa3\x00' \
    1.3.6.1.4.1.4294967295.1.2.2.44.1.1.2.1.114.106.6.0.0.2.255.127.163.0
expect_request long duzuvu 32473 "$(printf 'x%.0s' {1..112})" \
    "1.3.6.1.4.1.32473.1.2.2.44.1.1.2.1$(printf '.120%.0s' {1..112})"

# Long enough for lengths of two bytes.
reply=$(printf 'ink%.0s' {1..100})
cat >response.conf <<TEXT
asn1 = SEQUENCE:message
[message]
version = INTEGER:0
community = OCTETSTRING:duzuvu
pdu = IMPLICIT:2,SEQUENCE:pdu
[pdu]
id = INTEGER:1
status = INTEGER:0
index = INTEGER:0
list = SEQUENCE:list
[list]
binding = SEQUENCE:binding
[binding]
name = OID:1.3.6.1.4.1.32473.1.2.2.44.1.1.2.1.115.116.1.0.1
value = OCTETSTRING:x$reply
TEXT
openssl asn1parse -genconf response.conf -noout -out response
diff <(./snmp_tool reply <response) <(printf %s "$reply")

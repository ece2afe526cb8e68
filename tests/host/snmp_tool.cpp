// The library's SNMP codec as a program of the host, for snmp_test.sh.
//   snmp_tool mibd4|counted|long COMMUNITY ENTERPRISE <command >request
//   snmp_tool reply <response >reply

#include "comm/transport/snmp_command.h"

#include <iostream>
#include <iterator>

int main(int, char** argv)
{
    const std::string form = argv[1];
    const Bytes input(std::istreambuf_iterator<char>(std::cin), {});
    if (form == "reply")
    {
        const CSnmpMessage response(input);
        if (response.GetDecodeResult() != SNMP_DECODE_OK || response.GetVarBindCount() != 1)
            return 1;
        std::cout << AsText(GetCommandReply(*response.GetVarBind(0)));
        return 0;
    }

    const auto enterprise = static_cast<uint32_t>(std::stoul(argv[3]));
    const Bytes identifier = form == "counted" ? MakeCountedIdentifier(enterprise, input.size(), EscapeCommand(input))
                                               : MakeMibD4Identifier(enterprise, EscapeCommand(input));
    std::cout << AsText(form == "long" ? MakeGetRequest(argv[2], identifier)
                                       : MakeShortGetRequest(argv[2], identifier));
}

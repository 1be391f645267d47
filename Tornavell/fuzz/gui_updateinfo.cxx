// The release information of the maker's site, as any server may send it:
// the bytes go to the reader, which must end without harm and never call a
// document newer that did not read.

#include <TornavellGui_UpdateChecker.hxx>
#include <TornavellGui_UpdateInfo.hxx>

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    velto::TornavellGui_UpdateInfo anInfo;
    anInfo.Read (QByteArray (reinterpret_cast<const char*> (theData), static_cast<int> (theSize)));
    if (anInfo.myVersionText.size() > int (velto::TornavellGui_UpdateInfo::THE_MAX_SIZE)) {
        std::abort(); // more text than the document may hold
    }
    (void) velto::TornavellGui_UpdateChecker::IsNewer (anInfo);
    return 0;
}

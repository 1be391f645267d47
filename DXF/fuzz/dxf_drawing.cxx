// Bytes of any content through the reader of drawings, text or binary: the
// pair checker, the insert counter and the drawing read from the whole
// pairs the checker keeps: entities or a logged error, never a crash, a
// hang or a read past the bytes. Inputs that are neither a text drawing
// nor a binary one are read as either in turn.

#include <Base_Logger.hxx>
#include <DXFBase_InsertCounter.hxx>
#include <DXFBase_PairChecker.hxx>
#include <DXFBase_PairReader.hxx>
#include <DXFRM_Drawing.hxx>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
    return 0;
}

namespace {

void DXFFuzz_Read (const char* theData, size_t theSize)
{
    using namespace velto::internal;
    std::string  aFault;
    const size_t aKept = DXFBase_PairChecker::Check (theData, theSize, aFault);
    if (DXFBase_InsertCounter::Count (theData, aKept, DXFBase_InsertCounter::Limit (aKept), &aFault) > DXFBase_InsertCounter::Limit (aKept)) {
        return;
    }
    const DXFRM_Drawing aDrawing (theData, aKept, 1.0);
    (void) aDrawing.Model().Geometry.IsEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    // A copy of exactly the input's size: a read past it is found.
    const std::vector<char> aText (reinterpret_cast<const char*> (theData), reinterpret_cast<const char*> (theData) + theSize);
    DXFFuzz_Read (aText.data(), aText.size());
    if (!velto::internal::DXFBase_PairReader::IsBinary (aText.data(), aText.size())) {
        std::vector<char> aBinary (velto::internal::DXFBase_PairReader::BinarySentinel().begin(),
                                   velto::internal::DXFBase_PairReader::BinarySentinel().end());
        aBinary.insert (aBinary.end(), aText.begin(), aText.end());
        DXFFuzz_Read (aBinary.data(), aBinary.size());
    }
    return 0;
}

// The model checker's options text on arbitrary bytes: parsing and applying
// the "VeltoBRepChecker" section must end in true or false with the options
// in a defined state, never in a crash, a hang or an escaping exception.

#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_BRepCheckerOptionsImpl.hxx>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    std::istringstream                     aStream (std::string (reinterpret_cast<const char*> (theData), theSize));
    velto::ModelCheck_BRepChecker::Options anOptions;
    try {
        velto::internal::ModelCheck_BRepCheckerOptionsImpl::Load (anOptions, aStream, "fuzz input");
    } catch (...) {
        std::abort();
    }
    // The values read stay usable: counts are whole numbers, the mask an int.
    volatile uint64_t aSink = anOptions.OverlapControlPoints() + anOptions.ToleranceControlPoints()
                            + static_cast<uint64_t> (anOptions.Tools());
    (void) aSink;
    return 0;
}

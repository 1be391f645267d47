// Fuzz target: arbitrary bytes read as a quad tree text dump: refused or
// read, never a crash, a hang or an allocation the bytes do not justify.
#include <AlgoMesh_QuadTree.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    std::istringstream          aStream (std::string (reinterpret_cast<const char*> (theData), theSize));
    velto::internal::AlgoMesh_QuadTree aTree;
    try {
        aTree.Open (aStream);
    } catch (const std::string&) {
    }
    return 0;
}

// Fuzz target: the plain binary encodings of the native format, read from a
// seekable stream and from one that cannot seek.
#include <ModelData_BinFormatHelper.hxx>

#include <cstddef>
#include <cstdint>
#include <list>
#include <sstream>
#include <string>
#include <vector>

namespace {

using velto::internal::ModelData_BinFormatHelper;

class PipeBuffer : public std::streambuf
{
public:
    PipeBuffer (const char* theData, size_t theSize) : myData (theData, theSize)
    {
        setg (&myData[0], &myData[0], &myData[0] + myData.size());
    }

private:
    std::string myData;
};

void ReadAll (std::istream& theStream, uint8_t theProgram)
{
    // The program byte chooses the order of the encodings tried, so the
    // fuzzer can reach every reader from every position.
    for (int aStep = 0; aStep < 64 && theStream.good(); ++aStep) {
        switch ((theProgram + aStep) % 8) {
        case 0: { ModelData_BinFormatHelper::StringType s; ModelData_BinFormatHelper::Parse (theStream, s); break; }
        case 1: { velto::Base_UTF16String s; ModelData_BinFormatHelper::Parse (theStream, s); break; }
        case 2: { std::vector<double> v; ModelData_BinFormatHelper::Parse (theStream, v); break; }
        case 3: { std::vector<int64_t> v; ModelData_BinFormatHelper::Parse (theStream, v); break; }
        case 4: { std::list<int> l; ModelData_BinFormatHelper::Parse (theStream, l); break; }
        case 5: { bool b; ModelData_BinFormatHelper::ParsePOD (theStream, b); break; }
        case 6: { double d[12]; ModelData_BinFormatHelper::ParseBuffer (theStream, d, sizeof (d)); break; }
        default: { std::vector<int> v; ModelData_BinFormatHelper::Parse (theStream, v); break; }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize < 1) {
        return 0;
    }
    const char* aBytes = reinterpret_cast<const char*> (theData + 1);
    {
        std::istringstream aStream (std::string (aBytes, theSize - 1));
        ReadAll (aStream, theData[0]);
    }
    {
        PipeBuffer aPipe (aBytes, theSize - 1);
        std::istream aStream (&aPipe);
        ReadAll (aStream, theData[0]);
    }
    return 0;
}

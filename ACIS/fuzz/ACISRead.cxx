// Fuzz target of the whole ACIS read and of writing what it made: any bytes
// through ReadMemory, which tells SAT, SAB and DXF group-code pairs apart by
// their first bytes, then Transfer with every body converted and healed at
// once, and every name, colour and property of the model and its sub-shapes
// read. Concurrency is on and off on alternate inputs, so that a finding is
// replayed with both (run it twice). The model is then written by
// ACIS_Writer as SAT 700 (400 for an odd number of bytes, so that seeds stay
// whole files) and the text read back, its B-reps made: the writer converts
// every B-rep the reader makes of a broken file, the read-back the writer's.
//
//   python3 ACIS/fuzz/acis_seeds.py <corpus folder> [testdata] [build/dev/test-tmp]
//   build/fuzz/fuzz/fuzz_ACISRead -dict=ACIS/fuzz/ACISParse.dict \
//       -rss_limit_mb=4096 -timeout=30 -max_total_time=600 -fork=2 <corpus folder>

#include <STEP/tests/common/STEPTestModelText.hxx>

#include <ACIS_Reader.hxx>
#include <ACIS_Writer.hxx>
#include <ACIS_Writer_Private.hxx>
#include <ACIS_WriterParameters.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_ReaderParameters.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace ACISReadFuzz {

//! The model of the bytes; false when the reader refused them. The memory
//! read lets the parser's refusal of a version out, by design: its callers
//! tell the user which version was refused.
inline bool Read (const char* theData, size_t theSize, bool theIsConcurrent, velto::ModelData_Model& theModel)
{
    velto::ACIS_Reader aReader;
    aReader.Parameters().DelayedConversion()   = false;
    aReader.Parameters().Impl()->myConcurrency = theIsConcurrent;
    try {
        if (!aReader.ReadMemory (theData, theSize)) {
            return false;
        }
    } catch (const velto::BaseError_UnsupportedVersion&) {
        return false;
    }
    return aReader.Transfer (theModel);
}

} // namespace ACISReadFuzz

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static bool isConcurrent = false;
    isConcurrent             = !isConcurrent;
    velto::ModelData_Model aModel;
    if (!ACISReadFuzz::Read (reinterpret_cast<const char*> (theData), theSize, isConcurrent, aModel)) {
        return 0;
    }
    STEPTest::ModelToucher aToucher;
    aModel.Accept (aToucher);

    velto::ACIS_Writer aWriter;
    aWriter.Parameters().TargetACISVersion()   = (theSize & 1) ? 400 : 700;
    aWriter.Parameters().Impl()->myConcurrency = isConcurrent;
    if (!aWriter.Transfer (aModel)) {
        return 0;
    }
    std::ostringstream aStream;
    if (!static_cast<velto::internal::ACIS_Writer_Private&> (*aWriter.Private()).WriteFile (aStream)) {
        return 0;
    }
    const std::string      aText = aStream.str();
    velto::ModelData_Model aBack;
    if (ACISReadFuzz::Read (aText.data(), aText.size(), false, aBack)) {
        const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aBack);
        (void) aShape;
    }
    return 0;
}

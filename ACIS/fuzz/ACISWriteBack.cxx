// Fuzz target of the reader and the writer end to end: any bytes read by
// ACIS_Reader into a model, that model written by ACIS_Writer as SAT 700
// (400 for an odd number of bytes, so that seeds stay whole files), and
// the text read back by ACIS_Reader.
// The writer converts every B-rep the reader makes of a broken file, and the
// read-back converts the writer's.
//
//   python3 ACIS/fuzz/acis_seeds.py <corpus folder> [testdata] [build/dev/test-tmp]
//   build/fuzz/fuzz/fuzz_ACISWriteBack -dict=ACIS/fuzz/ACISParse.dict \
//       -rss_limit_mb=4096 -timeout=30 -max_total_time=600 <corpus folder>

#include <ACIS_Reader.hxx>
#include <ACIS_Writer.hxx>
#include <ACIS_Writer_Private.hxx>
#include <ACIS_WriterParameters.hxx>
#include <BaseError_UnsupportedVersion.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace ACISWriteBackFuzz {

//! The model of the bytes; false when the reader refused them. The memory
//! read lets the parser's refusal of a version out, as the parse target
//! expects it.
inline bool Read (const char* theData, size_t theSize, velto::ModelData_Model& theModel)
{
    velto::ACIS_Reader aReader;
    try {
        if (!aReader.ReadMemory (theData, theSize)) {
            return false;
        }
    } catch (const velto::BaseError_UnsupportedVersion&) {
        return false;
    }
    return aReader.Transfer (theModel);
}

} // namespace ACISWriteBackFuzz

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    velto::ModelData_Model aModel;
    if (!ACISWriteBackFuzz::Read (reinterpret_cast<const char*> (theData), theSize, aModel)) {
        return 0;
    }
    velto::ACIS_Writer aWriter;
    aWriter.Parameters().TargetACISVersion() = (theSize & 1) ? 400 : 700;
    aWriter.Parameters().Impl()->myConcurrency = false;
    if (!aWriter.Transfer (aModel)) {
        return 0;
    }
    std::ostringstream aStream;
    if (!static_cast<velto::internal::ACIS_Writer_Private&> (*aWriter.Private()).WriteFile (aStream)) {
        return 0;
    }
    const std::string      aText = aStream.str();
    velto::ModelData_Model aBack;
    if (ACISWriteBackFuzz::Read (aText.data(), aText.size(), aBack)) {
        // The lazy B-reps of the written text are made here.
        const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aBack);
        (void) aShape;
    }
    return 0;
}

// Fuzz target of the XT reader end to end: the bytes read as a stream and as
// a file in a fresh temporary folder, transferred into a model with every
// body converted (concurrency on and off in turn), then every part's name,
// properties, bodies and the names and colours of their faces read.
//
//   build/fuzz/fuzz/fuzz_ParaRead -dict=Para/fuzz/xt.dict -timeout=10 \
//       -rss_limit_mb=2048 -max_total_time=600 -fork=2 <corpus folder>

#include <Para_Reader.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

//! Reads everything a user would read of the model.
void ParaReadFuzz_Visit (const velto::ModelData_Model& theModel)
{
    struct Visitor : public velto::ModelData_Model::VoidElementVisitor
    {
        void operator() (const velto::ModelData_Part& thePart) override
        {
            (void) thePart.Name();
            (void) thePart.Properties();
            const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
            if (aRep.IsNull()) {
                return;
            }
            const velto::ModelData_BodyList& aBodies = aRep.Get();
            for (size_t i = 0; i < aBodies.Size(); ++i) {
                const TopoDS_Shape aBody = aBodies.Element (i);
                for (TopExp_Explorer anExp (aBody, TopAbs_FACE); anExp.More(); anExp.Next()) {
                    (void) aRep.Name (anExp.Current());
                    velto::ModelData_Color  aColor;
                    const velto::ModelData_Appearance anAppearance = aRep.Appearance (anExp.Current());
                    if (!anAppearance.IsNull()) {
                        anAppearance.ToColor (aColor);
                    }
                }
            }
        }
    } aVisitor;
    theModel.Accept (aVisitor);
}

void ParaReadFuzz_Transfer (velto::Para_Reader& theReader, bool theIsConcurrent)
{
    theReader.Parameters().DelayedConversion()       = false;
    theReader.Parameters().Impl()->myConcurrency     = theIsConcurrent;
    velto::ModelData_Model aModel;
    if (theReader.Transfer (aModel)) {
        ParaReadFuzz_Visit (aModel);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static unsigned aRun = 0;
    const bool      isConcurrent = (++aRun & 1) != 0;
    const std::string aBytes (reinterpret_cast<const char*> (theData), theSize);
    {
        velto::Para_Reader aReader;
        std::istringstream aStream (aBytes);
        aReader.ReadFile (aStream);
        ParaReadFuzz_Transfer (aReader, isConcurrent);
    }
    char aFolder[] = "/tmp/fuzz_ParaRead_XXXXXX";
    if (mkdtemp (aFolder)) {
        const std::string aPath = std::string (aFolder) + "/input.x_t";
        {
            std::ofstream aFile (aPath, std::ios::binary);
            aFile.write (aBytes.data(), static_cast<std::streamsize> (aBytes.size()));
        }
        velto::Para_Reader aReader;
        aReader.ReadFile (velto::Base_UTF16String (aPath.c_str()));
        ParaReadFuzz_Transfer (aReader, !isConcurrent);
        std::remove (aPath.c_str());
        rmdir (aFolder);
    }
    return 0;
}

// Fuzz target of the 3dm reader end to end: any bytes written to a file in
// a fresh folder, read, converted into a model with every part's geometry
// (serially or in parallel, by the first byte), then every element's name
// and every layer read.
//
//   python3 Rhino/fuzz/rhino_seeds.py <corpus folder>
//   ASAN_OPTIONS=fast_unwind_on_malloc=0 \
//   LSAN_OPTIONS=suppressions=Rhino/fuzz/RhinoReader.lsan.supp:fast_unwind_on_malloc=0 \
//   build/fuzz/fuzz/fuzz_RhinoReader -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <Rhino_Reader.hxx>

#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

class RhinoReaderFuzz_Names : public velto::ModelData_Model::CombinedElementVisitor
{
public:
    size_t Count = 0;
    bool   VisitEnter (const velto::ModelData_SceneGraphElement& theElement) override
    {
        Count += theElement.Name().Length();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize == 0) {
        return 0;
    }
    static const bool THE_SILENT = [] {
        Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
        return true;
    }();
    (void) THE_SILENT;
    char aFolder[] = "/tmp/velto-fuzz-3dm-XXXXXX";
    if (!::mkdtemp (aFolder)) {
        return 0;
    }
    const std::string aPath = std::string (aFolder) + "/input.3dm";
    if (FILE* aFile = std::fopen (aPath.c_str(), "wb")) {
        std::fwrite (theData + 1, 1, theSize - 1, aFile);
        std::fclose (aFile);
        velto::Rhino_Reader aReader;
        aReader.Parameters().DelayedConversion()   = false;
        aReader.Parameters().ImportMeshType()      = theData[0] & 3;
        aReader.Parameters().ImportHiddenObjects() = (theData[0] & 4) != 0;
        aReader.Parameters().ReadPCurves()         = (theData[0] & 8) == 0;
        aReader.Parameters().Impl()->myConcurrency = (theData[0] & 16) != 0;
        if (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str()))) {
            velto::ModelData_Model aModel ((velto::Base_UTF16String()));
            if (aReader.Transfer (aModel)) {
                const TopoDS_Shape    aShape = velto::ModelData_ShapeConverter::Convert (aModel);
                RhinoReaderFuzz_Names aNames;
                aModel.Accept (aNames);
                for (velto::ModelData_Model::LayerIterator aLayers (aModel); aLayers.HasNext();) {
                    aNames.Count += aLayers.Next().Name().Length();
                }
            }
        }
        std::remove (aPath.c_str());
    }
    ::rmdir (aFolder);
    return 0;
}

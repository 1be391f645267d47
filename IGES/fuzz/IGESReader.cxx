// Fuzz target of the IGES reader end to end: any bytes written to a file in
// a fresh folder, read, converted into a model (serially or in parallel, by
// the first byte) with every part's geometry, then every element's name and
// properties and every layer read.
//
//   python3 IGES/fuzz/iges_seeds.py <corpus folder>
//   LSAN_OPTIONS=suppressions=IGES/fuzz/IGESReader.lsan.supp \
//   build/fuzz/fuzz/fuzz_IGESReader -dict=IGES/fuzz/IGESParse.dict \
//       -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <IGES_Reader.hxx>

#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

//! Reads every element's name and properties.
class IGESReaderFuzz_Names : public velto::ModelData_Model::CombinedElementVisitor
{
public:
    size_t Count = 0;
    bool   VisitEnter (const velto::ModelData_SceneGraphElement& theElement) override
    {
        Count += theElement.Name().Length();
        Count += theElement.Properties().IsNull() ? 0 : 1;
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
    char aFolder[] = "/tmp/velto-fuzz-iges-XXXXXX";
    if (!::mkdtemp (aFolder)) {
        return 0;
    }
    const std::string aPath = std::string (aFolder) + "/input.igs";
    if (FILE* aFile = std::fopen (aPath.c_str(), "wb")) {
        std::fwrite (theData + 1, 1, theSize - 1, aFile);
        std::fclose (aFile);
        velto::IGES_Reader aReader;
        aReader.Parameters().DelayedConversion() = false;
        aReader.Parameters().Impl()->myConcurrency = (theData[0] & 1) != 0;
        if (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str()))) {
            velto::ModelData_Model aModel ((velto::Base_UTF16String()));
            if (aReader.Transfer (aModel)) {
                const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aModel);
                IGESReaderFuzz_Names aNames;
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

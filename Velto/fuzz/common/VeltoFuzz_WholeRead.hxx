// Shared body of the fuzz targets that drive a reader end to end: any bytes
// written to a file in a fresh folder (the reader is given a path, as users
// give it), read, converted into a model with every part's geometry, then
// every element's name and properties and every layer read.

#ifndef _VeltoFuzz_WholeRead_HeaderFile
#define _VeltoFuzz_WholeRead_HeaderFile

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
#include <string>

#include <unistd.h>

namespace VeltoFuzz {

//! Touches every element's name and properties, so that lazy parts of the
//! model are made.
class WholeRead_Names : public velto::ModelData_Model::CombinedElementVisitor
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

//! Runs one input: its first byte goes to theSetup (reader options), the rest
//! is the file, named input<theExtension>. Always 0, as libFuzzer expects.
template <class Reader, class Setup>
int WholeRead (const uint8_t* theData, size_t theSize, const char* theExtension, Setup theSetup)
{
    if (theSize == 0) {
        return 0;
    }
    static const bool THE_SILENT = [] {
        Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
        return true;
    }();
    (void) THE_SILENT;
    char aFolder[] = "/tmp/velto-fuzz-XXXXXX";
    if (!::mkdtemp (aFolder)) {
        return 0;
    }
    const std::string aPath = std::string (aFolder) + "/input" + theExtension;
    if (FILE* aFile = std::fopen (aPath.c_str(), "wb")) {
        std::fwrite (theData + 1, 1, theSize - 1, aFile);
        std::fclose (aFile);
        Reader aReader;
        aReader.Parameters().DelayedConversion() = false;
        theSetup (aReader, theData[0]);
        if (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str()))) {
            velto::ModelData_Model aModel ((velto::Base_UTF16String()));
            if (aReader.Transfer (aModel)) {
                const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aModel);
                (void) aShape;
                WholeRead_Names aNames;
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

} // namespace VeltoFuzz

#endif

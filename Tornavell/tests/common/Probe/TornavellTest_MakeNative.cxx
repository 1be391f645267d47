// Makes a native file of the kit from a STEP file, read by the modelling
// kernel's own STEP reader: the converter's examples and tests start from
// real files this way while the kit reads no STEP itself.
//   TornavellTest_MakeNative <input.step> <output.xml|.vnr>

#include <Base_UTF16String.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>

#include <iostream>
#include <string>

int main (int theArgc, char** theArgv)
{
    if (theArgc != 3) {
        std::cerr << "usage: " << theArgv[0] << " <input.step> <output.xml|.vnr>" << std::endl;
        return 2;
    }
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    STEPControl_Reader aReader;
    if (aReader.ReadFile (theArgv[1]) != IFSelect_RetDone || aReader.TransferRoots() == 0) {
        std::cerr << "cannot read " << theArgv[1] << std::endl;
        return 1;
    }
    velto::ModelData_Model aModel;
    const velto::ModelData_SceneGraphElement anElement =
        velto::internal::ModelAlgo_SceneGraphConverter::AddShape (aReader.OneShape(), aModel, false);
    if (anElement.IsNull()) {
        std::cerr << "no shape in " << theArgv[1] << std::endl;
        return 1;
    }
    const std::string anOutput = theArgv[2];
    const bool isBinary = anOutput.size() > 4 && anOutput.compare (anOutput.size() - 4, 4, ".vnr") == 0;
    if (!aModel.Save (velto::Base_UTF16String (anOutput.c_str()), isBinary ? velto::ModelData_Model::Binary : velto::ModelData_Model::XML)) {
        std::cerr << "cannot write " << anOutput << std::endl;
        return 1;
    }
    return 0;
}

#ifndef _STEPTestOcct_HeaderFile
#define _STEPTestOcct_HeaderFile

// OCCT's STEP reader as the independent judge of files we write.

#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <XSControl_WorkSession.hxx>

#include <fstream>
#include <sstream>
#include <string>

namespace STEPTest {

//! What OCCT's reader makes of a file.
struct OcctView
{
    bool   IsRead = false;
    int    Entities = 0;
    int    Roots = 0;
    int    Fails = 0; //!< fail messages of the model's check list
    std::string Sample; //!< the first few fail messages, with the entity number
};

inline OcctView OcctRead (const std::string& thePath)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    OcctView aView;
    STEPControl_Reader aReader;
    aView.IsRead = aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone;
    if (!aView.IsRead) {
        return aView;
    }
    aView.Entities = aReader.WS()->Model()->NbEntities();
    aView.Roots = aReader.NbRootsForTransfer();
    const Interface_CheckIterator aChecks = aReader.WS()->ModelCheckList();
    for (aChecks.Start(); aChecks.More(); aChecks.Next()) {
        const Handle(Interface_Check)& aCheck = aChecks.Value();
        for (int i = 1; i <= aCheck->NbFails() && aView.Fails + i <= 5; ++i) {
            aView.Sample += "entity " + std::to_string (aChecks.Number())
                          + ": " + aCheck->CFail (i) + "; ";
        }
        aView.Fails += aCheck->NbFails();
    }
    return aView;
}

//! The text of OCCT's file of theShape (AP214, millimetres), written to
//! thePath; empty when it could not be written.
inline std::string OcctFile (const TopoDS_Shape& theShape, const std::string& thePath)
{
    Interface_Static::SetCVal ("write.step.schema", "AP214IS");
    STEPControl_Writer aWriter;
    aWriter.Transfer (theShape, STEPControl_AsIs);
    if (aWriter.Write (thePath.c_str()) != IFSelect_RetDone) {
        return std::string();
    }
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

//! OcctFile of a box 1 x 2 x 3 at the origin.
inline std::string OcctBoxFile (const std::string& thePath)
{
    return OcctFile (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), thePath);
}

} // namespace STEPTest

#endif

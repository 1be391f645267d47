#ifndef _IFCTestRead_HeaderFile
#define _IFCTestRead_HeaderFile

// Helpers of the reader's tests: a file of IFC text in a temporary folder,
// its read through IFC_Reader into a model, and the placement an instance
// of the model's scene gives what it refers to.

#include <IFC_Reader.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Transformation.hxx>

#include <gp_Trsf.hxx>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace IFCTest {

//! A file of the given text in a fresh temporary folder, removed with the
//! object.
class TempFile
{
public:
    explicit TempFile (const std::string& theText)
    {
        char aFolder[] = "/tmp/ifcreaderXXXXXX";
        myFolder = mkdtemp (aFolder) ? aFolder : "/tmp";
        myPath = myFolder + "/model.ifc";
        std::ofstream (myPath, std::ios::binary) << theText;
    }
    ~TempFile()
    {
        std::remove (myPath.c_str());
        ::rmdir (myFolder.c_str());
    }
    const std::string& Path() const { return myPath; }

private:
    std::string myFolder;
    std::string myPath;
};

//! The file at thePath read and transferred into theModel, the conversion
//! delayed or not, on several threads or one.
inline bool Read (velto::IFC_Reader& theReader, velto::ModelData_Model& theModel, const std::string& thePath, bool theDelayed,
                  bool theConcurrent = true)
{
    theReader.Parameters().DelayedConversion() = theDelayed;
    theReader.Parameters().Impl()->myConcurrency = theConcurrent;
    return theReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) && theReader.Transfer (theModel);
}

//! The placement of what theInstance refers to, the instance placed by
//! thePlacement.
inline gp_Trsf Placement (const velto::ModelData_Instance& theInstance, const gp_Trsf& thePlacement)
{
    gp_Trsf aPlacement = thePlacement;
    if (theInstance.HasTransformation()) {
        aPlacement = aPlacement * static_cast<const gp_Trsf&> (theInstance.Transformation());
    }
    return aPlacement;
}

} // namespace IFCTest

#endif

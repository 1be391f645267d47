#include <Rhino_Reader_Private.hxx>

#include <algorithm>
#include <iterator>

#include <RhinoBase_Model.hxx>
#include <RhinoModelG_ModelConverter.hxx>
#include <RhinoRM_Reader.hxx>

#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <exception>
#include <istream>
#include <string>
#include <iterator>
#include <vector>

namespace velto {
namespace internal {

Rhino_Reader_Private::Rhino_Reader_Private()
{}

Rhino_Reader_Private::~Rhino_Reader_Private()
{}

bool Rhino_Reader_Private::ReadFile (std::istream& theStream)
{
    myModel.reset();
    std::vector<uint8_t> aBytes;
    try {
        theStream.seekg (0, std::ios::end);
        const std::streamoff aSize = theStream.tellg();
        theStream.seekg (0, std::ios::beg);
        if (aSize > 0) {
            aBytes.resize (static_cast<size_t> (aSize));
            theStream.read (reinterpret_cast<char*> (aBytes.data()), aSize);
            aBytes.resize (static_cast<size_t> (std::max<std::streamsize> (theStream.gcount(), 0)));
        } else {
            theStream.clear();
            aBytes.assign (std::istreambuf_iterator<char> (theStream), std::istreambuf_iterator<char>());
        }
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("3dm file could not be read: " << anError.what());
        return false;
    }
    const int aDumpLevel = Base_Settings::Default()->IntValue (Base_Settings::Rhino_DumpMode, 0);
    try {
        RhinoRM_Reader aReader (aBytes.data(), aBytes.size(), std::max (0, std::min (aDumpLevel, 5)));
        myModel = aReader.Read (myProgressStatus);
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR (anError.what());
        return false;
    }
    if (!myModel) {
        VELTO_LOG_ERROR ("3dm file: reading was cancelled");
        return false;
    }
    size_t      aNbSkipped = 0;
    std::string aKinds;
    // Shapes the reader cannot read (SubD, layouts it does not know) are
    // lost content; lights, annotations, hatches and the like carry no
    // shape, and the others are no kind the reader knows to be one.
    static const char* const THE_SHAPES[] = { "SubD object", "mesh of an old layout", "B-rep of an old layout",
                                              "Rhino I/O toolkit NURBS curve", "Rhino I/O toolkit NURBS surface",
                                              "Rhino I/O toolkit B-rep" };
    for (const auto& aSkipped : myModel->skipped) {
        const bool isShape = std::any_of (std::begin (THE_SHAPES), std::end (THE_SHAPES),
                                          [&aSkipped] (const char* theKind) { return aSkipped.first == theKind; });
        if (isShape) {
            VELTO_LOG_ERROR ("3dm file: " << aSkipped.second << " " << aSkipped.first.c_str() << "(s) skipped: the reader cannot read their shape");
        } else {
            VELTO_LOG_WARNING ("3dm file: " << aSkipped.second << " " << aSkipped.first.c_str() << "(s) skipped");
        }
        aNbSkipped += aSkipped.second;
        aKinds += (aKinds.empty() ? "" : ", ") + std::to_string (aSkipped.second) + " " + aSkipped.first + "(s)";
    }
    // A file of objects none of which is read (a file of SubD objects)
    // gives an empty model: all of it is lost, and the reading fails, as
    // it does for a file of no shape (nothing is written of it).
    if (aNbSkipped > 0 && myModel->objects.empty() && myModel->members.empty()) {
        VELTO_LOG_ERROR ("3dm file: none of its " << aNbSkipped << " object(s) is read (" << aKinds
                                                  << "): it holds no object of a kind the reader reads");
        myModel.reset();
        return false;
    }
    return true;
}

bool Rhino_Reader_Private::Transfer (ModelData_Model& theModel)
{
    if (!myModel) {
        VELTO_LOG_ERROR ("3dm reader: there is no model to transfer (no file was read, or its reading failed)");
        return false;
    }
    try {
        RhinoModelG_ModelConverter aConverter (myModel, myParameters);
        aConverter.Convert (theModel, myName);
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Exception caught during converting model: " << anError.what());
        return false;
    }
    ModelG_ReaderHelper::FinalizeImport (theModel, *myParameters.Impl(), myProgressStatus);
    return true;
}

} // namespace internal
} // namespace velto

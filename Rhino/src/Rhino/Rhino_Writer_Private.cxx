/*
 * Turns a model into the bytes of a 3dm file in two steps. Transfer checks the version and the
 * content and keeps the converted records; either WriteFile then has Bytes encode them in memory
 * and puts out the result in one go. The kept model is the state between the steps: without it
 * nothing is written, and it stays after a write, so one Transfer can serve several.
 */
#include <Rhino_Writer_Private.hxx>

#include <RhinoBase_Model.hxx>
#include <RhinoModelWG_ModelConverter.hxx>
#include <RhinoWM_Writer.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_TemporaryFile.hxx>
#include <Base_Logger.hxx>
#include <Base_LengthUnit.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_WriterHelper.hxx>

#include <boost/filesystem.hpp>

#include <cmath>
#include <exception>
#include <fstream>
#include <ostream>

namespace velto {
namespace internal {

namespace {

//! The stored unit system of a length unit.
uint32_t Rhino_Writer_Private_Unit (Base_LengthUnit theUnit)
{
    // A value outside the list leaves the switch and is stored as 2, like millimetres.
    switch (theUnit) {
        case Base_LU_Millimeter: return 2;
        case Base_LU_Centimeter: return 3;
        case Base_LU_Meter: return 4;
        case Base_LU_Inch: return 8;
        case Base_LU_Foot: return 9;
        case Base_LU_Yard: return 19;
        case Base_LU_Micrometer: return 1;
        case Base_LU_Decimeter: return 14;
        case Base_LU_Kilometer: return 5;
        case Base_LU_Mil: return 7;
        case Base_LU_Mile: return 10;
    }
    return 2;
}

} // namespace

// The 0 never reaches the file writer: Bytes refuses to run without a model, and Transfer sets the
// version together with the model.
Rhino_Writer_Private::Rhino_Writer_Private()
    : myVersion (0)
{}

Rhino_Writer_Private::~Rhino_Writer_Private()
{}

bool Rhino_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    // Dropped before any check, so that after a failed Transfer WriteFile reports an error instead
    // of writing the previous model.
    myModel.reset();
    NewRWInfo();
    const int aVersion = myParameters.Version();
    if (aVersion < 2 || aVersion > 8) {
        VELTO_LOG_ERROR ("3dm writer: version " << aVersion << " cannot be written (versions 2 to 8 can)");
        return false;
    }
    if (theModel.NumberOfRoots() == 0) {
        VELTO_LOG_ERROR ("3dm writer: the model is empty");
        return false;
    }
    // Assemblies alone would give a file without a single object.
    if (!ModelG_WriterHelper::HasPartWithShape (theModel)) {
        VELTO_LOG_ERROR ("3dm writer: the model holds no shape this format can write (no part has a B-rep or a mesh)");
        return false;
    }
    if (!myParameters.WriteBRepRepresentation() && !myParameters.WritePolyRepresentation()) {
        VELTO_LOG_WARNING ("3dm writer: neither B-rep nor polygonal representations are asked for; only layers are written");
    }
    try {
        RhinoModelWG_ModelConverter aConverter (myParameters);
        std::shared_ptr<RhinoBase_Model> aModel = aConverter.Convert (theModel, theFilter, myProgressStatus);
        if (!aModel) {
            return false;
        }
        // The converter's objects are removed, while the rest of its records stay and are written.
        if (!myParameters.WriteBRepRepresentation() && !myParameters.WritePolyRepresentation()) {
            aModel->objects.clear();
        }
        // Reached only when the conversion gave a model. The version is kept as it was checked
        // above; a later change of the parameter takes effect with the next Transfer.
        myModel   = aModel;
        myVersion = aVersion;
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("3dm writer: the model could not be converted: " << anError.what());
        return false;
    }
    return true;
}

std::vector<uint8_t> Rhino_Writer_Private::Bytes()
{
    if (!myModel) {
        VELTO_LOG_ERROR ("3dm writer: there is nothing to write (no successful Transfer)");
        return std::vector<uint8_t>();
    }
    // Unlike the version, the unit and the concurrency are read at the time of writing. The
    // division turns millimetres per unit into metres per unit: 25.4 becomes 0.0254.
    const Base_LengthUnit aUnit = myParameters.LengthUnit();
    RhinoWM_Writer        aWriter (myVersion, Rhino_Writer_Private_Unit (aUnit), myModel->millimetresPerUnit / 1000.,
                                   myParameters.Impl()->myConcurrency);
    return aWriter.Write (*myModel, myProgressStatus);
}

bool Rhino_Writer_Private::FileBytes (std::vector<uint8_t>& theBytes)
{
    // Exceptions of the encoding end here as a logged error, so both WriteFile overloads deal only
    // with true or false.
    try {
        theBytes = Bytes();
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("3dm writer: " << anError.what());
        return false;
    }
    return !theBytes.empty();
}

bool Rhino_Writer_Private::WriteFile (std::ostream& theStream)
{
    std::vector<uint8_t> aBytes;
    // The bytes are complete before the first one is written, so a failed encoding puts nothing
    // into the stream.
    if (!theStream.good() || !FileBytes (aBytes)) {
        return false;
    }
    theStream.write (reinterpret_cast<const char*> (aBytes.data()), static_cast<std::streamsize> (aBytes.size()));
    // The flush brings out errors of buffered data that write alone would not show.
    return theStream.flush().good();
}

bool Rhino_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    // Written aside and put in place when complete: a failed or cancelled
    // write leaves an earlier file of that name as it was.
    Base_TemporaryFile aFile (Base_BoostHelper::ToBoostPath (thePath).string());
    if (aFile.Descriptor() < 0) {
        VELTO_LOG_ERROR ("Cannot create the file " << thePath);
        return false;
    }
    std::vector<uint8_t> aBytes;
    if (!FileBytes (aBytes) || myProgressStatus.WasCanceled()) {
        return false;
    }
    // Commit runs only after a full write.
    if (aFile.Write (aBytes.data(), aBytes.size()) && aFile.Commit()) {
        return true;
    }
    VELTO_LOG_ERROR ("Cannot write the file " << thePath << " (" << Base_TemporaryFile::WriteFailure (errno) << ")");
    return false;
}

} // namespace internal
} // namespace velto

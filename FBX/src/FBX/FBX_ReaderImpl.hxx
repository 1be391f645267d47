#ifndef _FBX_ReaderImpl_HeaderFile
#define _FBX_ReaderImpl_HeaderFile

#include <Base_Reader_Private.hxx>
#include <FBX_ReaderParameters.hxx>

#include <memory>

namespace velto {
namespace internal {

class FBXBase_Model;

//! The FBX reader's side of the common reader, also used directly by the
//! Collada reader: ReadFile reads the file into a scene it keeps
//! (a failed read keeps the scene read before), Transfer converts the kept
//! scene into the caller's model.
class VELTO_EXPORT FBX_ReaderImpl : public Base_Reader_Private
{
public:
    FBX_ReaderImpl();
    ~FBX_ReaderImpl() override;

    bool ReadFile (const Base_UTF16String& thePath) override;
    using Base_Reader_Private::ReadFile;

    //! ReadFile over bytes the caller already holds (the whole file named
    //! thePath, whose folder is where textures are looked for), so that a
    //! reader that looks at the bytes itself first need not read them twice.
    //! theIsFileMapping: the bytes are a read-only mapping of that file.
    bool ReadData (const char* theData, size_t theSize, const Base_UTF16String& thePath, bool theIsFileMapping = false);

    //! False without a scene. Brings the scene to Z up, right-handed, and
    //! adds the assembly "RootAssembly" built from it to theModel as a new
    //! root, next to what the model holds already.
    bool Transfer (ModelData_Model& theModel) override;

    //! What the Collada reader hands over before each call: the
    //! common fields of theOuter and theStatus. Lengths still go from the
    //! scene unit to millimetres; the outer length coefficient scales that
    //! relative to its default of 1.
    void TakeOuterParameters (const Base_ReaderParameters& theOuter, const Base_ProgressStatus& theStatus);

    const FBX_ReaderParameters& Parameters() const { return myParameters; }
    FBX_ReaderParameters&       Parameters() { return myParameters; }

    //! The scene read last (empty before a successful ReadFile).
    const std::shared_ptr<FBXBase_Model>& Model() const { return myModel; }

    //! The factor that turns scene lengths into model lengths: centimetres per scene unit ("UnitScaleFactor", else
    //! "OriginalUnitScaleFactor" when a file lacks it) times the
    //! parameters' length coefficient. Coordinates are stored in the scene
    //! unit, so the original unit of the making application plays no part.
    static double LengthFactor (const FBXBase_Model& theModel, const FBX_ReaderParameters& theParameters);

    //! What Transfer does with a scene: brings it to Z up, right-handed (in
    //! place) and adds the assembly "RootAssembly" built from it with the
    //! parameters' length factor to theModel; texture files are looked for
    //! inside theTextureFolder only (empty: none are).
    static bool TransferScene (FBXBase_Model&              theScene,
                               const FBX_ReaderParameters& theParameters,
                               const Base_UTF16String&     theTextureFolder,
                               ModelData_Model&            theModel);

private:
    bool keep (const std::shared_ptr<FBXBase_Model>& theModel, const Base_UTF16String& thePath);

    FBX_ReaderParameters           myParameters;
    std::shared_ptr<FBXBase_Model> myModel;
    Base_UTF16String               myTextureFolder; //!< the folder of the file read last
};

} // namespace internal
} // namespace velto

#endif

#ifndef _Rhino_Writer_Private_HeaderFile
#define _Rhino_Writer_Private_HeaderFile

#include <Rhino_WriterParameters.hxx>

#include <Base_Writer_Private.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

struct RhinoBase_Model;

//! The 3dm writer's side of the common writer: Transfer keeps the model's
//! records, WriteFile turns them into the file.
class VELTO_EXPORT Rhino_Writer_Private : public Base_Writer_Private
{
public:
    Rhino_Writer_Private();
    ~Rhino_Writer_Private() override;

    //! False (reason logged) for a version outside 2 to 8, an empty model
    //! or a cancel.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! Writes a temporary file next to thePath and renames it over thePath;
    //! false, with nothing left behind, before a successful Transfer, on a
    //! cancel or a failure.
    bool WriteFile (const Base_UTF16String& thePath) override;
    bool WriteFile (std::ostream& theStream) override;

    const Rhino_WriterParameters& Parameters() const { return myParameters; }
    Rhino_WriterParameters&       Parameters() { return myParameters; }

private:
    //! The file's bytes; empty when cancelled or nothing was transferred.
    std::vector<uint8_t> Bytes();

    //! The file's bytes; false, with an ERROR, when they cannot be made.
    bool FileBytes (std::vector<uint8_t>& theBytes);

private:
    Rhino_WriterParameters           myParameters;
    std::shared_ptr<RhinoBase_Model> myModel;
    int                              myVersion;
};

} // namespace internal
} // namespace velto

#endif

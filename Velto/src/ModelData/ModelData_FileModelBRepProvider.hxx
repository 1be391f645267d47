#ifndef _ModelData_FileModelBRepProvider_HeaderFile
#define _ModelData_FileModelBRepProvider_HeaderFile

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_FileModel.hxx>

namespace velto {
namespace internal {

//! Lazy provider of a B-rep representation read from a native file: decodes
//! the payload when the representation is first used, adds the bodies and
//! attaches the subshapes' names and attributes. It owns a copy of the
//! representation's record and shares only the payload buffer.
class VELTO_EXPORT ModelData_FileModelBRepProvider : public ModelData_BRepRepresentation::Provider
{
public:
    explicit ModelData_FileModelBRepProvider (const ModelData_FileModel::BRepRepresentation& theRecord)
    : myRecord (theRecord) {}

    //! A payload that cannot be decoded is logged and leaves the
    //! representation without bodies.
    void Feed (ModelData_BRepRepresentation& theRep) const override;

private:
    ModelData_FileModel::BRepRepresentation myRecord;
};

} // namespace internal
} // namespace velto

#endif

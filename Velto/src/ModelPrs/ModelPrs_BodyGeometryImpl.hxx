/*
 * Stores a body, with or without a representation, for geometry that is meshed with the parameters
 * handed to the base class, and lets visitors reach it through the two Accept overloads.
 */
#ifndef _ModelPrs_BodyGeometryImpl_HeaderFile
#define _ModelPrs_BodyGeometryImpl_HeaderFile

#include <ModelPrs_BRepGeometryImpl.hxx>

#include <ModelData_Body.hxx>
#include <ModelData_BRepRepresentation.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_BodyGeometryImpl : public ModelPrs_BRepGeometryImpl
{
public:
    // Leaves myRep default-constructed, so Representation() returns an empty-built object for
    // geometry made this way.
    explicit ModelPrs_BodyGeometryImpl (const ModelData_Body& theBody, const ModelAlgo_BRepMesherParameters& theParameters)
        : ModelPrs_BRepGeometryImpl (theParameters), myBody (theBody)
    {}

    explicit ModelPrs_BodyGeometryImpl (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep, const ModelAlgo_BRepMesherParameters& theParameters)
        : ModelPrs_BRepGeometryImpl (theParameters), myBody (theBody), myRep (theRep)
    {}

    const ModelData_Body& Body() const { return myBody; }
    const ModelData_BRepRepresentation& Representation() const { return myRep; }

    void Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const override;
    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;

private:
    // Both members are set at construction and have no setter here, so visitors see the same body
    // throughout.
    ModelData_Body myBody;
    ModelData_BRepRepresentation myRep;
};

} // namespace internal
} // namespace velto

#endif

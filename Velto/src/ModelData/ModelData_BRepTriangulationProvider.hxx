#ifndef _ModelData_BRepTriangulationProvider_HeaderFile
#define _ModelData_BRepTriangulationProvider_HeaderFile

#include <Base_Handle.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>

namespace velto {

class ModelAlgo_BRepMesherParameters;
class ModelData_BRepRepresentation;

//! Fills a polygonal representation by meshing a B-rep representation of
//! the same part when the polygonal one is first read. Bodies are meshed in
//! parallel; the shapes are added in body order. Holds the B-rep
//! representation alive until it has run. Run under a status, the meshing
//! stops soon after the status is cancelled, and the representation gets
//! nothing of it: it keeps the provider for the next read.
class VELTO_EXPORT ModelData_BRepTriangulationProvider : public internal::ModelData_PolyRepresentationImpl::Provider
{
public:
    ModelData_BRepTriangulationProvider (const ModelData_BRepRepresentation& theRep,
                                         const ModelAlgo_BRepMesherParameters& theParameters);
    ~ModelData_BRepTriangulationProvider() override;

    const ModelData_BRepRepresentation& Ref() const;

    const ModelAlgo_BRepMesherParameters& Parameters() const;
    ModelAlgo_BRepMesherParameters&       Parameters();
    void SetParameters (const ModelAlgo_BRepMesherParameters& theParameters);

    using internal::ModelData_PolyRepresentationImpl::Provider::Feed;
    void Feed (ModelData_PolyRepresentation& theRep, Base_ProgressStatus& theStatus) const override;

private:
    internal::Base_Handle myImpl;
};

} // namespace velto

#endif

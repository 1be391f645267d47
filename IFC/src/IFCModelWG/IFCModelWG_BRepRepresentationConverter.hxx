#ifndef _IFCModelWG_BRepRepresentationConverter_HeaderFile
#define _IFCModelWG_BRepRepresentationConverter_HeaderFile

#include <IFCModelWG_BaseRepresentationConverter.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <vector>

namespace velto {

class ModelData_BRepRepresentation;

namespace internal {

class IFC4Schema_IfcShapeRepresentation;

//! Turns a B-rep representation into at most four shape representations,
//! one per kind of item its bodies give, in this order: "AdvancedBrep"
//! (solids), "SurfaceModel" (sheets), "GeometricSet" (wireframes) and
//! "PointCloud" (acorns). A body that gives nothing is left out.
class VELTO_EXPORT IFCModelWG_BRepRepresentationConverter : public IFCModelWG_BaseRepresentationConverter
{
public:
    using IFCModelWG_BaseRepresentationConverter::IFCModelWG_BaseRepresentationConverter;

    std::vector<boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation>> operator() (const ModelData_BRepRepresentation& theRep) const;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _IFCModelWG_PolyRepresentationConverter_HeaderFile
#define _IFCModelWG_PolyRepresentationConverter_HeaderFile

#include <IFCModelWG_BaseRepresentationConverter.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace velto {

class ModelData_IndexedTriangleSet;
class ModelData_PolyLineSet;
class ModelData_PolyPointSet;
class ModelData_PolyRepresentation;
class ModelData_PolyVertexSet;

namespace internal {

class IFC4Schema_IfcRepresentationItem;
class IFC4Schema_IfcShapeRepresentation;

//! Turns a polygonal representation into shape representations, one per
//! set: closed triangle sets as faceted B-reps, open ones as surface
//! models, polyline sets as curve sets, point sets as point lists.
class VELTO_EXPORT IFCModelWG_PolyRepresentationConverter : public IFCModelWG_BaseRepresentationConverter
{
public:
    typedef boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem> ItemPtr;

    using IFCModelWG_BaseRepresentationConverter::IFCModelWG_BaseRepresentationConverter;

    std::vector<boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation>> operator() (const ModelData_PolyRepresentation& theRep) const;

    //! Null without a triangle to write. Triangles without area (a vertex
    //! twice, or on one line) are no valid faces and are left out, with
    //! one warning per set.
    ItemPtr Convert (const ModelData_IndexedTriangleSet& theSet) const;

    //! Null without a polyline to write. A polyline of fewer than two
    //! points is no valid curve and is left out, with one warning per set.
    ItemPtr Convert (const ModelData_PolyLineSet& theSet) const;

    //! Null without vertices.
    ItemPtr Convert (const ModelData_PolyPointSet& theSet) const;

    //! Records theItem's style: the set's own colour, else the part's; a
    //! style recorded before for theItem stays.
    void ConvertAppearance (const ModelData_PolyVertexSet& theSet, const ItemPtr& theItem) const;
};

} // namespace internal
} // namespace velto

#endif

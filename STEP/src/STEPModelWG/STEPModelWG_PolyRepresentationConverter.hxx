#ifndef _STEPModelWG_PolyRepresentationConverter_HeaderFile
#define _STEPModelWG_PolyRepresentationConverter_HeaderFile

#include <STEPModelWG_BaseRepresentationConverter.hxx>
#include <STEPSchema_BaseEntity.hxx>

namespace velto {
class ModelData_IndexedTriangleSet;
class ModelData_PolyRepresentation;

namespace internal {

class STEPSchema_FacetedBrep;
class STEPSchema_ShapeRepresentation;

//! Writes a part's triangle sets as faceted B-reps: one planar face per
//! triangle, bounded by a loop through its corners. Line and point sets are
//! not written.
class VELTO_EXPORT STEPModelWG_PolyRepresentationConverter : public STEPModelWG_BaseRepresentationConverter
{
public:
    STEPModelWG_PolyRepresentationConverter (const Base_ProgressStatus&                               theStatus,
                                             const std::shared_ptr<STEPModelWG_PartConverterContext>& theContext)
    : STEPModelWG_BaseRepresentationConverter (theStatus, theContext)
    {}

    //! Null when no triangle set gives a faceted B-rep.
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> operator() (const ModelData_PolyRepresentation& theRepresentation) const;

    //! Null for a set without triangles; degenerate triangles are dropped.
    boost::intrusive_ptr<STEPSchema_FacetedBrep> ConvertITS (const ModelData_IndexedTriangleSet& theSet) const;

    //! The set's own colour, else the part's.
    void ConvertAppearance (const ModelData_IndexedTriangleSet&                 theSet,
                            const boost::intrusive_ptr<STEPSchema_FacetedBrep>& theBrep) const;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _STEPModelWG_PolyRepresentationConverter_HeaderFile
#define _STEPModelWG_PolyRepresentationConverter_HeaderFile

#include <STEPModelWG_BaseRepresentationConverter.hxx>
#include <STEPSchema_BaseEntity.hxx>

namespace velto {
class ModelData_IndexedTriangleSet;
class ModelData_PolyRepresentation;

namespace internal {

class STEPSchema_RepresentationItem;
class STEPSchema_ShapeRepresentation;

//! Writes a part's triangle sets as faceted B-reps (closed sets) or as
//! surface models of one open shell (open sets): one planar face per
//! triangle, bounded by a loop through its corners. Line and point sets are
//! not written.
class VELTO_EXPORT STEPModelWG_PolyRepresentationConverter : public STEPModelWG_BaseRepresentationConverter
{
public:
    STEPModelWG_PolyRepresentationConverter (const Base_ProgressStatus&                               theStatus,
                                             const std::shared_ptr<STEPModelWG_PartConverterContext>& theContext)
    : STEPModelWG_BaseRepresentationConverter (theStatus, theContext)
    {}

    //! Null when no triangle set gives an item. A faceted B-rep
    //! representation when every set closes, else a plain one.
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> operator() (const ModelData_PolyRepresentation& theRepresentation) const;

    //! A faceted B-rep when every side of the set is shared by two
    //! triangles run through it opposite ways, else a shell-based surface
    //! model; null for a set without triangles. Degenerate triangles are
    //! dropped.
    boost::intrusive_ptr<STEPSchema_RepresentationItem> ConvertITS (const ModelData_IndexedTriangleSet& theSet) const;

    //! The set's own colour, else the part's.
    void ConvertAppearance (const ModelData_IndexedTriangleSet&                       theSet,
                            const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem) const;
};

} // namespace internal
} // namespace velto

#endif

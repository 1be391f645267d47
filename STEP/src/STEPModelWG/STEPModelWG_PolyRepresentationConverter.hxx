#ifndef _STEPModelWG_PolyRepresentationConverter_HeaderFile
#define _STEPModelWG_PolyRepresentationConverter_HeaderFile

#include <STEPModelWG_BaseRepresentationConverter.hxx>
#include <STEPSchema_BaseEntity.hxx>

#include <vector>

namespace velto {
class ModelData_IndexedTriangleSet;
class ModelData_PolyRepresentation;

namespace internal {

class STEPSchema_RepresentationItem;
class STEPSchema_ShapeRepresentation;

//! Writes a part's triangle sets: each closed piece of a set as a faceted
//! B-rep, its open pieces as the open shells of a surface model; one planar
//! face per triangle, bounded by a loop through its corners. Line and point
//! sets are not written.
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

    typedef std::vector<boost::intrusive_ptr<STEPSchema_RepresentationItem>> ItemList;

    //! The items of a set's pieces (triangles joined at shared points): a
    //! faceted B-rep for each piece of which every side is shared by two
    //! triangles run through it opposite ways, then one shell-based surface
    //! model with an open shell for each other piece. Empty for a set
    //! without triangles; degenerate triangles are dropped.
    ItemList ConvertITS (const ModelData_IndexedTriangleSet& theSet) const;

    //! The set's own colour, else the part's.
    void ConvertAppearance (const ModelData_IndexedTriangleSet&                       theSet,
                            const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem) const;
};

} // namespace internal
} // namespace velto

#endif

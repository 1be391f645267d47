#ifndef _STEPModelWG_BRepRepresentationConverter_HeaderFile
#define _STEPModelWG_BRepRepresentationConverter_HeaderFile

#include <STEPModelWG_BaseRepresentationConverter.hxx>
#include <STEPSchema_BaseEntity.hxx>

#include <vector>

namespace velto {
class ModelData_BodyList;
class ModelData_BRepRepresentation;

namespace internal {

class STEPSchema_ShapeRepresentation;
class STEPSchema_ShapeRepresentationRelationship;

//! Turns a part's B-rep representation into one shape representation: the
//! bodies convert in parallel and their items are sorted by kind; one kind
//! gives its typed representation, several give a plain representation tied
//! to one typed representation per kind.
class VELTO_EXPORT STEPModelWG_BRepRepresentationConverter : public STEPModelWG_BaseRepresentationConverter
{
public:
    typedef std::vector<boost::intrusive_ptr<STEPSchema_ShapeRepresentationRelationship>> RelationshipList;

    STEPModelWG_BRepRepresentationConverter (const Base_ProgressStatus&                               theStatus,
                                             const std::shared_ptr<STEPModelWG_PartConverterContext>& theContext);
    ~STEPModelWG_BRepRepresentationConverter();

    //! Null when the representation gives no item.
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> operator() (const ModelData_BRepRepresentation& theRepresentation);

    //! Sets the part context's uncertainty to the one found for the bodies
    //! before they were written, in the file's length unit.
    void UpdateContextToTolerance();

    RelationshipList&       Relationships() { return myRelationships; }
    const RelationshipList& Relationships() const { return myRelationships; }

private:
    RelationshipList myRelationships;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _STEPModelWG_PartConverter_HeaderFile
#define _STEPModelWG_PartConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <ModelData_Part.hxx>
#include <STEPSchema_BaseEntity.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class STEPModelWG_PartConverterContext;
class STEPSchema_ShapeRepresentation;
class STEPSchema_ShapeRepresentationRelationship;

//! Turns one part's representations into shape representations, and the
//! styles and layers the converters recorded into the part's presentation
//! entities. With polygons asked for, a part with a B-rep is meshed and the
//! mesh is added to the part itself.
class VELTO_EXPORT STEPModelWG_PartConverter
{
public:
    typedef std::vector<boost::intrusive_ptr<STEPSchema_ShapeRepresentation>>             ShapeRepresentationList;
    typedef std::vector<boost::intrusive_ptr<STEPSchema_ShapeRepresentationRelationship>> RelationshipList;
    typedef std::vector<boost::intrusive_ptr<STEPSchema_BaseEntity>>                      EntityList;

    STEPModelWG_PartConverter (const Base_ProgressStatus&                               theStatus,
                               ModelData_Part&                                          thePart,
                               const std::shared_ptr<STEPModelWG_PartConverterContext>& theContext);
    ~STEPModelWG_PartConverter();

    void Convert();

    ShapeRepresentationList& ShapeRepresentations() { return myShapeRepresentations; }
    RelationshipList&        Relationships() { return myRelationships; }
    EntityList&              PresentationEntities() { return myPresentationEntities; }

    //! Called by the representation visitor.
    void ConvertBRep (const ModelData_BRepRepresentation& theRepresentation);
    void ConvertPoly (const ModelData_PolyRepresentation& theRepresentation);

private:
    void AddDesignRepresentation();
    void AddLayerAssignments();
    void AddEmptyShape();

private:
    ShapeRepresentationList                           myShapeRepresentations;
    RelationshipList                                  myRelationships;
    EntityList                                        myPresentationEntities;
    Base_ProgressStatus                               myStatus;
    ModelData_Part&                                   myPart;
    std::shared_ptr<STEPModelWG_PartConverterContext> myContext;
};

} // namespace internal
} // namespace velto

#endif

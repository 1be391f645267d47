/*
 * Turns a handled source object into the subject of a failure message: the entity's name by its
 * number in the model, and a phrase for what is lost, chosen from its type number alone.
 */
#include <IGESGTopo_GeneratorContext.hxx>

#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_Model.hxx>
#include <IGESSchema_BaseEntity.hxx>

namespace velto {
namespace internal {

namespace {

//! What is lost with an entity that gave nothing, by its type.
const char* IGESGTopo_GeneratorContext_Loss (int theType)
{
    switch (theType) {
        case 143: case 144: case 510:
            return "the face is lost";
        case 141: case 142: case 508:
            return "the face loses this boundary";
        // Most failures of a list are of one of its elements.
        case 502:
            return "the vertex is lost";
        case 504:
            return "the edge is lost";
        case 514:
            return "the shell is lost";
        case 186:
            return "the solid is lost";
        case 308: case 408:
            return "the subfigure is lost";
        case 402:
            return "the group is lost";
        case 124:
            return "what is placed by it is lost";
        default:
            break;
    }
    // Reached only by types without a case above, so a case takes precedence over these tests. The
    // first test that accepts the type decides, and a type none accepts gets the general phrase,
    // so the result is never null.
    if (IGESBase_EntityHelper::IsPoint (theType)) {
        return "the point is lost";
    }
    if (IGESBase_EntityHelper::IsCurve (theType)) {
        return "the curve is lost";
    }
    if (IGESBase_EntityHelper::IsSurface (theType)) {
        return "the surface is lost";
    }
    return "what it holds is lost";
}

} // namespace

// An object that is no IGES entity, a context without a model and an entity numbered 0 all end in
// a default Subject.
Base_GeneratorContext::Subject IGESGTopo_GeneratorContext::HandledSubject (const Base_HandledObject& theSource) const
{
    const IGESSchema_BaseEntity*           anEntity = dynamic_cast<const IGESSchema_BaseEntity*> (&theSource);
    const std::shared_ptr<const IGESBase_Model>& aModel = myParameters.IgesImpl().Model;
    // The null checks come first, so the model is asked only when both pointers are set; 0 stands
    // for no number.
    const uint64_t                         aNumber  = anEntity && aModel ? aModel->FindNumber (anEntity) : 0;
    if (aNumber == 0) {
        return Subject();
    }
    Subject aSubject;
    aSubject.Name      = IGESBase_EntityHelper::MessageName (aNumber, anEntity->EntityTypeNumber());
    aSubject.Loss      = IGESGTopo_GeneratorContext_Loss (anEntity->EntityTypeNumber());
    aSubject.OwnPrefix = "Entity ";
    return aSubject;
}

} // namespace internal
} // namespace velto

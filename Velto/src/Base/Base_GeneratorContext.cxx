/*
 * Builds the log text that names a record and its loss, and picks that loss by the entity's kernel
 * class.
 */
#include <Base_GeneratorContext.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {
namespace internal {

std::string Base_GeneratorContext::Told (const Subject& theSubject, const std::string& theText, bool theIsLost)
{
    const auto isPrefix = [&theText] (const std::string& thePrefix) {
        // An empty prefix would match every text, so an unset OwnPrefix must not count.
        return !thePrefix.empty() && theText.compare (0, thePrefix.size(), thePrefix) == 0;
    };
    if (theSubject.Name.empty() || isPrefix (theSubject.Name) || isPrefix (theSubject.OwnPrefix)) {
        return theText;
    }
    // For example "Entity #12 (EDGE_CURVE): no curve: the edge is lost".
    std::string aText = theSubject.Name + ": " + theText;
    if (theIsLost && !theSubject.Loss.empty()) {
        aText += ": " + theSubject.Loss;
    }
    return aText;
}

const char* Base_GeneratorContext::LossOf (const Standard_Transient& theEntity, std::initializer_list<Kind> theKinds)
{
    // IsKind also accepts derived classes, so a derived class must be listed before its base.
    for (const Kind& aKind : theKinds) {
        if (theEntity.IsKind (aKind.Type)) {
            return aKind.Loss;
        }
    }
    return "what it holds is lost";
}

}
}

#ifndef _STEPBase_UniqueEntityVisitor_HeaderFile
#define _STEPBase_UniqueEntityVisitor_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEPSchema_BaseEntity;

//! Mix-in of visitors that must handle each entity of a walk once, though
//! the walk reaches shared entities many times. One per walk: the set of
//! visited entities lives as long as the visitor and goes in one piece.
class VELTO_EXPORT STEPBase_UniqueEntityVisitor
{
public:
    STEPBase_UniqueEntityVisitor();
    ~STEPBase_UniqueEntityVisitor();

    STEPBase_UniqueEntityVisitor (const STEPBase_UniqueEntityVisitor&) = delete;
    STEPBase_UniqueEntityVisitor& operator= (const STEPBase_UniqueEntityVisitor&) = delete;

    //! True the first time theEntity is met, false after. An entity is known
    //! by its root part, so it is one entity whatever class it is seen as.
    bool RecordAsVisited (const STEPSchema_BaseEntity& theEntity);

    //! True when theEntity was recorded.
    bool IsVisited (const STEPSchema_BaseEntity& theEntity) const;

private:
    class Set;
    std::unique_ptr<Set> myVisited;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _IFCWG_ModelBuilder_HeaderFile
#define _IFCWG_ModelBuilder_HeaderFile

#include <Base_UTF16String.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class IFCBase_Model;
class IFC4Schema_BaseEntity;

//! The roots of the IFC4 entity graph the writer's converters build; each
//! build numbers the entities they reach into a fresh model for the
//! formatter and gives every IfcRoot its GlobalId.
class VELTO_EXPORT IFCWG_ModelBuilder
{
public:
    typedef boost::intrusive_ptr<IFC4Schema_BaseEntity> EntityPtr;

    explicit IFCWG_ModelBuilder (const Base_UTF16String& theName = Base_UTF16String());
    ~IFCWG_ModelBuilder();

    const Base_UTF16String& Name() const { return myName; }
    void SetName (const Base_UTF16String& theName) { myName = theName; }

    //! Appends a root; a root given twice is still written once.
    void AddRoot (const EntityPtr& theEntity);

    //! Removes every registration of theEntity as a root.
    void RemoveRoot (const EntityPtr& theEntity);

    const std::vector<EntityPtr>& Roots() const { return myRoots; }

    //! A new model of every entity reachable from the roots, numbered depth
    //! first in root order (an entity after what its root-most class refers
    //! to). Every IfcRoot gets a GlobalId, unique in the model: random, or
    //! with theIsDeterministic derived from its instance number so that two
    //! builds of one graph agree. The GlobalIds are written into the shared
    //! entities, so two builds over one graph must not run at once.
    std::shared_ptr<IFCBase_Model> Build (bool theIsDeterministic = false) const;

private:
    Base_UTF16String       myName;
    std::vector<EntityPtr> myRoots;
};

} // namespace internal
} // namespace velto

#endif

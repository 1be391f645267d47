#ifndef _STEPWG_ModelBuilder_HeaderFile
#define _STEPWG_ModelBuilder_HeaderFile

#include <Base_UTF16String.hxx>
#include <STEPSchema_BaseEntity.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class STEPBase_EntityVisitor;
class STEPBase_Model;

//! One file the writer produces: its name, the root entities that the
//! converters put into it and the builders of the files it refers to. The
//! builder keeps no list of all entities: Build collects what the roots
//! reach, each entity once, into a numbered model.
class VELTO_EXPORT STEPWG_ModelBuilder
{
public:
    typedef STEPSchema_List<boost::intrusive_ptr<STEPSchema_BaseEntity>> EntityList;
    typedef std::vector<std::shared_ptr<STEPWG_ModelBuilder>>            BuilderList;

    explicit STEPWG_ModelBuilder (const Base_UTF16String& theName);
    ~STEPWG_ModelBuilder();

    //! The file name, relative to the folder of the main file.
    const Base_UTF16String& Name() const { return myName; }
    void SetName (const Base_UTF16String& theName) { myName = theName; }

    //! In the order the converters added them; never null.
    const EntityList& RootEntities() const { return myRoots; }
    EntityList&       RootEntities() { return myRoots; }

    //! The builders of the files this file refers to.
    const BuilderList& Children() const { return myChildren; }
    BuilderList&       Children() { return myChildren; }

    //! Walks theVisitor over the roots in order, with supertypes.
    void AcceptRootEntity (STEPBase_EntityVisitor& theVisitor) const;

    //! A new model of every entity the roots reach, numbered 1 to n in the
    //! order the walk first leaves them; the parts of complex instances get
    //! no numbers of their own and typed values stay inside their holders.
    //! The builder does not change.
    std::shared_ptr<STEPBase_Model> Build() const;

private:
    STEPWG_ModelBuilder (const STEPWG_ModelBuilder&) = delete;
    STEPWG_ModelBuilder& operator= (const STEPWG_ModelBuilder&) = delete;

private:
    Base_UTF16String myName;
    EntityList       myRoots;
    BuilderList      myChildren;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _SLDBase_Model_HeaderFile
#define _SLDBase_Model_HeaderFile

#include <Base_UTF16String.hxx>
#include <SLDSchema_BaseEntity.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

//! The document model of a SolidWorks product structure: the entities
//! under their ids, where the file read lies, the replacement tables, and
//! the model the conversion starts from.
class VELTO_EXPORT SLDBase_Model
{
public:
    typedef boost::intrusive_ptr<SLDSchema_BaseEntity> EntityHandle;
    typedef std::map<unsigned long, EntityHandle, std::less<unsigned long>,
                     NCollection_StdAllocator<std::pair<const unsigned long, EntityHandle> > >
        EntityMap;
    typedef std::unordered_map<Base_UTF16String, Base_UTF16String, Base_UTF16StringHash> PathReplaceMap;
    typedef std::unordered_map<unsigned long, std::string>                              NameReplaceMap;

    SLDBase_Model();

    //! Unlinks the entities from each other before releasing them: a file
    //! may make a model place itself, and counted links would keep such a
    //! ring alive.
    ~SLDBase_Model();

    SLDBase_Model (const SLDBase_Model&)            = delete;
    SLDBase_Model& operator= (const SLDBase_Model&) = delete;

    //! Registers the entity under the id; false (nothing done) when the id
    //! is taken.
    bool Register (unsigned long theId, const EntityHandle& theEntity);

    //! The entity under the id; null when none.
    EntityHandle Entity (unsigned long theId) const;

    const EntityMap& Entities() const { return myEntities; }

    const std::string& Directory() const { return myDirectory; }
    void               SetDirectory (const std::string& theDirectory) { myDirectory = theDirectory; }

    //! Stored referenced file name to the name to open instead.
    PathReplaceMap&       PathReplaces() { return myPathReplaces; }
    const PathReplaceMap& PathReplaces() const { return myPathReplaces; }

    //! Component id to the instance name to use instead of the stored one.
    NameReplaceMap&       NameReplaces() { return myNameReplaces; }
    const NameReplaceMap& NameReplaces() const { return myNameReplaces; }

    //! 0 when none was found.
    unsigned long RootId() const { return myRootId; }
    void          SetRootId (unsigned long theId) { myRootId = theId; }

private:
    opencascade::handle<NCollection_IncAllocator> myAllocator;
    EntityMap                                     myEntities;
    std::string                                   myDirectory;
    PathReplaceMap                                myPathReplaces;
    NameReplaceMap                                myNameReplaces;
    unsigned long                                 myRootId;
};

} // namespace internal
} // namespace velto

#endif

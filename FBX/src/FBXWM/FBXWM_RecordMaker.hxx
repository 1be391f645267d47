#ifndef _FBXWM_RecordMaker_HeaderFile
#define _FBXWM_RecordMaker_HeaderFile

#include <FBXBase_Record.hxx>

#include <string>

namespace velto {
namespace internal {

class FBXBase_Model;
class FBXBase_Object;
class FBXBase_PropertySet;

//! Turns a scene into the records of an FBX 7 file: header extension (and,
//! for binary files, the file id, creation time and creator records),
//! global settings, documents, references, definitions with the property
//! templates, objects, connections and takes. Large arrays are views on the
//! scene's own storage, so the scene must outlive the records.
//!
//! Objects keep their ids; the document gets the next free one. The
//! creation time is the scene's, so one scene always gives the same
//! records.
class VELTO_EXPORT FBXWM_RecordMaker
{
public:
    FBXWM_RecordMaker (const FBXBase_Model& theModel, int theVersion, bool theIsBinary);

    //! Fills theRoot's children with the file's top-level records.
    void Make (FBXBase_Record& theRoot);

    //! The creator text written into every file.
    static std::string Creator();

private:
    std::string ObjectName (const std::string& theName, const char* theClass) const;
    void        AddProperties (FBXBase_Record& theParent, const FBXBase_PropertySet& theSet, bool theAlways) const;
    void        AddHeader (FBXBase_Record& theRoot) const;
    void        AddGlobalSettings (FBXBase_Record& theRoot) const;
    void        AddDocuments (FBXBase_Record& theRoot) const;
    void        AddDefinitions (FBXBase_Record& theRoot) const;
    void        AddObjects (FBXBase_Record& theRoot);
    void        AddObject (FBXBase_Record& theObjects, const FBXBase_Object& theObject);
    void        AddConnections (FBXBase_Record& theRoot) const;

    const FBXBase_Model&          myModel;
    int                           myVersion;
    bool                          myIsBinary;
    //! Index lists built for writing (polygon and line ends are marked
    //! negative in files); kept alive with the records that view them.
    std::vector<std::vector<int>> myBuiltArrays;
};

} // namespace internal
} // namespace velto

#endif

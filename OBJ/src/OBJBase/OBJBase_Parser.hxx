#ifndef _OBJBase_Parser_HeaderFile
#define _OBJBase_Parser_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_FileTextureRepository.hxx>
#include <ModelData_Model.hxx>
#include <OBJBase_Object.hxx>

#include <istream>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {

class OBJ_ReaderParameters;

namespace internal {

//! Reads OBJ text statement by statement into a model of its own: vertex,
//! normal and texture lists shared by the file, faces sorted into objects,
//! every object with faces a part. Unnamed objects become parts as soon as
//! they end, in file order; objects named by "g" and "o" are merged by name
//! and built after the whole file was read, in parallel when allowed.
//! Material libraries (MTL) are read when named.
class VELTO_EXPORT OBJBase_Parser
{
public:
    //! theBaseDirectory: the OBJ file's folder ("" for the working folder);
    //! libraries and textures are looked for only inside it.
    OBJBase_Parser (std::istream& theStream, const Base_UTF16String& theBaseDirectory);
    virtual ~OBJBase_Parser();

    //! True when it returns (also when cancelled). A face entry that is not
    //! a whole number or lies outside 32 bits throws std::invalid_argument
    //! or std::out_of_range.
    bool Parse (const Base_ProgressStatus& theStatus, const OBJ_ReaderParameters& theParameters);

    const ModelData_Model& Model() const { return myModel; }

    //! The entries of one face line added to the object; false (and nothing
    //! added) for a face of fewer than three vertices. "#" ends the entries;
    //! blanks and tabs separate them.
    bool ParseFaceData (const std::string& theText, OBJBase_Object& theObject) const;

    //! Loads the libraries named by the arguments of a "mtllib" statement:
    //! names may hold blanks; a name ending in ".mtl" ends at the next blank.
    void ParseMtllibData (const std::string& theArguments);

    //! Reads one MTL file into the material table; false when it cannot be
    //! opened or read.
    bool AddMaterialsFromMtlFile (const Base_UTF16String& thePath);

    //! The material of the table, or a null appearance.
    ModelData_Appearance FindMaterial (const std::string& theName) const;

    //! The file a library or texture name refers to, found only inside the
    //! base folder (or the sub-folders named): backslashes are taken as "/",
    //! an absolute name or one with ".." is looked up by its last component,
    //! and a found file whose real path (links followed) leads out of the
    //! base folder is refused. theDepth trailing components of the name are
    //! tried under the base folder as well.
    static bool ResolveFile (const Base_UTF16String& theBaseDirectory,
                             const std::string& theName,
                             int theDepth,
                             const std::vector<std::string>& theSubFolders,
                             Base_UTF16String& thePath);

    //! The line of the statement read last (from 1; 0 before the first).
    size_t LineNumber() const { return myLineNumber; }

    //! The elements of the file that are not read, as a text for the user
    //! (lines, points, free-form curves and surfaces: "3 line statement(s)
    //! ('l', the first on line 9)"); empty when there are none. Parse tells
    //! them itself when it read faces too.
    const std::string& NotRead() const { return myNotRead; }

    //! Materials by name as read from the libraries.
    const std::unordered_map<std::string, ModelData_Appearance>& Materials() const { return myMaterials; }

private:
    //! Reads the next statement's line into myLine (any length); false at
    //! the end of the stream.
    bool ReadStatement (std::string& theWord, std::string& theArguments);

    //! Builds the part of an unnamed, non-empty object and adds it as a root.
    void FinishUnnamed (const std::shared_ptr<OBJBase_Object>& theObject);

    void ReportDropped (const std::string& theName, const OBJBase_Object::Dropped& theDropped);

private:
    std::istream&                                         myStream;
    ModelData_Model                                       myModel;
    std::unordered_map<std::string, ModelData_Appearance> myMaterials;
    //! The materials by the names before a comment on their newmtl line
    //! ("newmtl Red # the roof" is also "Red"), looked up where no material
    //! has the whole name.
    std::unordered_map<std::string, ModelData_Appearance> myCommentedNames;
    OBJBase_Object::PointList                             myPoints;
    OBJBase_Object::NormalList                            myNormals;
    OBJBase_Object::TexCoordList                          myTexCoords;
    Base_UTF16String                                      myBaseDirectory;
    std::set<Base_UTF16String>                            myLoadedLibraries;
    ModelData_FileTextureRepository                       myTextures;
    std::string                                           myLine;
    std::string                                           myNotRead;
    size_t                                                myNbNonFinite;
    size_t                                                myNbBeyond; //!< faces left out for a vertex beyond any model's size
    size_t                                                myLineNumber;
    size_t                                                myNbContinuations; //!< lines the last statement went on to
    bool                                                  myIsBOMChecked;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _JT_Reader_Private_HeaderFile
#define _JT_Reader_Private_HeaderFile

#include <JTBase_DataSegmentRMDriverTable.hxx>
#include <JTBase_ElementRMDriverTable.hxx>
#include <JT_ReaderParameters.hxx>
#include <JTModelXDEG_LSGConverter.hxx>

#include <Base_Reader_Private.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>

namespace velto {

class ModelData_Model;
class ModelData_SceneGraphElement;

namespace internal {

class JTBase_Model;
class JT_FileModelToolsImpl;

//! The JT reader's side of the common reader: the JT model of the file read
//! last (shared with the providers of every transfer), its folder, the
//! options, and the process-wide tables of segment and element readers.
class VELTO_EXPORT JT_Reader_Private : public Base_Reader_Private
{
public:
    typedef std::shared_ptr<Base_StreamProviderFactory<std::istream> > FactoryPtr;

    JT_Reader_Private();
    ~JT_Reader_Private() override;

    using Base_Reader_Private::ReadFile;

    //! Reads the file through a file factory.
    bool ReadFile (const Base_UTF16String& thePath) override;

    //! Releases the model read before, then parses the file; a model the
    //! parser made of a file it could not read stays, but is not
    //! transferred.
    bool ReadFile (const std::shared_ptr<FactoryType>& theFactory, const Base_UTF16String& theName) override;

    //! Builds the scene graph of the file read last; false when the last
    //! read failed or gave no scene graph.
    bool Transfer (ModelData_Model& theModel) override;

    const JT_ReaderParameters& Parameters() const { return myParameters; }
    JT_ReaderParameters&       Parameters() { return myParameters; }

    const std::shared_ptr<JTBase_Model>& Model() const { return myModel; }
    const TCollection_ExtendedString&    DirName() const { return myDirName; }
    bool                                 IsRead() const { return myIsRead; }

    //! Reads a file without a public reader; theModel receives what the
    //! parser made, also of a file it could not read.
    static bool ReadFile (const TCollection_ExtendedString& theName, std::shared_ptr<JTBase_Model>& theModel, const JT_ReaderParameters& theParameters);

    //! Converts a JT model into the target model (the model-level transfer).
    static bool Transfer (const TCollection_ExtendedString&    theDirectory,
                          const FactoryPtr&                    theFactory,
                          const std::shared_ptr<JTBase_Model>& theModel,
                          ModelData_Model&                     theTarget,
                          Base_ProgressStatus&                 theStatus,
                          const JT_ReaderParameters&           theParameters,
                          const std::shared_ptr<Base_RWInfo>&  theInfo,
                          const TCollection_ExtendedString&    theFile = TCollection_ExtendedString());

    static bool Transfer (const TCollection_ExtendedString&    theDirectory,
                          const std::shared_ptr<JTBase_Model>& theModel,
                          ModelData_Model&                     theTarget,
                          const JT_ReaderParameters&           theParameters,
                          const std::shared_ptr<Base_RWInfo>&  theInfo);

    //! Fills an existing element from an external file's JT model (the
    //! element-level transfer of a shattered assembly); theData is the
    //! context of the partition that named the file, with the file appended
    //! to its chain of files.
    static bool Transfer (const std::shared_ptr<JTBase_Model>&                    theModel,
                          ModelData_SceneGraphElement&                            theElement,
                          const std::shared_ptr<JTModelXDEG_LSGConverterContext>& theContext,
                          const JTModelXDEG_LSGConverter::ContextData&            theData);

    //! The tools over the file read last; none when nothing was read.
    std::shared_ptr<JT_FileModelToolsImpl> CreateFileModelTools() const;

    //! Made and filled on the first call, shared afterwards.
    static const opencascade::handle<JTBase_DataSegmentRMDriverTable>& GetDSRMDriverTable();
    static const opencascade::handle<JTBase_ElementRMDriverTable>&     GetERMDriverTable();

private:
    TCollection_ExtendedString    myDirName;
    TCollection_ExtendedString    myPath;
    JT_ReaderParameters           myParameters;
    std::shared_ptr<JTBase_Model> myModel;
    FactoryPtr                    myFactory;
    bool                          myIsRead;
};

} // namespace internal
} // namespace velto

#endif

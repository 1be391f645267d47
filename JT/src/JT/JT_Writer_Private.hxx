#ifndef _JT_Writer_Private_HeaderFile
#define _JT_Writer_Private_HeaderFile

#include <JTBase_DataSegmentWMDriverTable.hxx>
#include <JTBase_ElementWMDriverTable.hxx>
#include <JT_WriterParameters.hxx>

#include <Base_Writer_Private.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>

namespace velto {
class ModelData_Model;

namespace internal {

class JTBase_Model;
class ModelData_SceneGraphElementFilter;

//! The JT writer's side of the common writer: the tree of JT models of the
//! last transfer (the main file's model, the models of split files below
//! it), the options, and the process-wide tables of segment and element
//! writers.
class VELTO_EXPORT JT_Writer_Private : public Base_Writer_Private
{
public:
    JT_Writer_Private();
    ~JT_Writer_Private() override;

    //! Replaces the tree; the split mode it is built with names the files
    //! at WriteFile, whatever the options say then.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! The main file at the path, the split files beside it (or in a folder
    //! named after it, per part).
    bool WriteFile (const Base_UTF16String& thePath) override;

    //! The main file alone; false (ERROR) when the tree has split files,
    //! whose partitions would name files never written.
    bool WriteFile (std::ostream& theStream) override;

    //! The conversion: theResult receives the new tree.
    static bool Transfer (const ModelData_Model&                   theModel,
                          const ModelData_SceneGraphElementFilter& theFilter,
                          std::shared_ptr<JTBase_Model>&           theResult,
                          Base_ProgressStatus&                     theStatus,
                          const JT_WriterParameters&               theParameters,
                          const std::shared_ptr<Base_RWInfo>&      theInfo);

    static bool Transfer (const ModelData_Model&              theModel,
                          std::shared_ptr<JTBase_Model>&      theResult,
                          const JT_WriterParameters&          theParameters,
                          const std::shared_ptr<Base_RWInfo>& theInfo);

    //! Writes the tree depth first, each model before its children, and
    //! stops at the first file that cannot be written; with theIsParallel
    //! the split files after the first are written at once (each stops the
    //! others' start when it fails). Files are named by theSplitMode: per
    //! part the split files go into "<base>/", otherwise beside the main
    //! file; a split file named like the main file is renamed, with the
    //! partitions that name it. A split file that replaces a file this
    //! process did not write is told (WARNING): the folder of parts may
    //! hold another's file of a part's name. No file is begun once
    //! theStatus is canceled (Ctrl+C), and the write is then false.
    static bool WriteFile (const std::shared_ptr<JTBase_Model>& theModel,
                           const TCollection_ExtendedString&    thePath,
                           JT_WriterParameters::FileSplitModeType theSplitMode,
                           bool                                 theIsParallel = false,
                           const Base_ProgressStatus*           theStatus = nullptr);

    //! The same with the split mode of the parameters.
    static bool WriteFile (const std::shared_ptr<JTBase_Model>& theModel, const TCollection_ExtendedString& thePath, const JT_WriterParameters& theParameters);

    //! Made and filled on the first call, shared afterwards.
    static const opencascade::handle<JTBase_DataSegmentWMDriverTable>& GetDSWMDriverTable();
    static const opencascade::handle<JTBase_ElementWMDriverTable>&     GetEWMDriverTable();

    const JT_WriterParameters& Parameters() const { return myParameters; }
    JT_WriterParameters&       Parameters() { return myParameters; }

    const std::shared_ptr<JTBase_Model>& Model() const { return myModel; }

    //! The models of the tree but the main file's, each once: the split
    //! files WriteFile writes.
    size_t NbSplitFiles() const;

private:
    JT_WriterParameters                    myParameters;
    std::shared_ptr<JTBase_Model>          myModel;
    JT_WriterParameters::FileSplitModeType mySplitMode;
};

} // namespace internal
} // namespace velto

#endif

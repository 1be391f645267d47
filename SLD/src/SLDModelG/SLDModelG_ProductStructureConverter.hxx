#ifndef _SLDModelG_ProductStructureConverter_HeaderFile
#define _SLDModelG_ProductStructureConverter_HeaderFile

#include <Base_RWInfo.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <SLDBase_Model.hxx>
#include <SLD_ReaderParameters.hxx>

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
class ModelData_Model;
namespace internal {

class SLDSchema_Model;
class SLDSchema_Reference;

//! Builds the scene graph of a SolidWorks document model: a part with a
//! lazy B-rep from the XT data of its own file for every model without
//! references, an assembly for every other model, a placed, named and
//! coloured instance for every reference. Referenced files are looked for
//! in the folder of the file read and in the folders below it only.
class VELTO_EXPORT SLDModelG_ProductStructureConverter
{
public:
    typedef opencascade::handle<ModelData_ElementTarget>  TargetHandle;
    typedef std::unordered_map<std::string, ModelData_Color> ColorMap;

    SLDModelG_ProductStructureConverter (const std::shared_ptr<SLDBase_Model>& theModel,
                                         ModelData_Model&                      theTarget,
                                         const SLD_ReaderParameters&           theParameters,
                                         const std::shared_ptr<Base_RWInfo>&   theRWInfo);

    //! The part or the assembly of a model.
    TargetHandle Map (const SLDSchema_Model& theModel);

    //! The instance of a reference, named, coloured and placed.
    TargetHandle Map (const SLDSchema_Reference& theReference);

    void VisitEnter (const SLDSchema_Model& theModel, const TargetHandle& theTarget, bool theIsFirst);
    void VisitLeave (const SLDSchema_Model& theModel, const TargetHandle& theTarget);
    void VisitEnter (const SLDSchema_Reference& theReference, const TargetHandle& theTarget, bool theIsFirst);
    void VisitLeave (const SLDSchema_Reference& theReference, const TargetHandle& theTarget);

    //! The part of a model without references; its B-rep comes from the XT
    //! data of the model's configuration in its file, when the file is found.
    TargetHandle ConvertPart (const SLDSchema_Model& theModel);

    //! Where a stored referenced path is looked for: the file name (after
    //! the replacements) in the folder of the file read, else the stored
    //! sub-folders kept relative to the root file's folder (without "..",
    //! drive or root parts), unchecked.
    Base_UTF16String GetCurrentPath (const std::string& theStoredPath, bool theIsAssembly) const;

    //! Adds the path replacements of a sub-assembly's file to the table.
    void MergePathReplaces (const SLDSchema_Model& theModel);

    void SetColor (const std::string& theName, TargetHandle& theTarget);

    //! No placement, with a warning, for a transform of fewer than 15
    //! numbers, with a value that is not finite, or that is singular.
    void SetTransform (const SLDSchema_Reference& theReference, TargetHandle& theTarget);

    //! Keeps that the part of theModel is left empty and why, to be told
    //! by TellLeftEmpty; the first reason is kept apart as well.
    void PartLeftEmpty (const SLDSchema_Model& theModel, const std::string& theReason);

    //! One ERROR for each part left empty: why, and the names of the
    //! instances that place it (the first few, then how many more).
    void TellLeftEmpty() const;

    //! The folder referenced files must lie in: the one of the file read.
    Base_UTF16String Folder() const;

    //! Whether a file exists at thePath (backslashes made slashes), else
    //! with the extension "sldprt" ("sldasm"), else "SLDPRT" ("SLDASM"),
    //! inside theFolder (links followed); thePath keeps the last variant.
    static bool FindExistingFile (Base_UTF16String& thePath, bool theIsAssembly, const Base_UTF16String& theFolder);

    //! The table's replacement of the file name, or the name itself.
    static Base_UTF16String ApplyPathReplaces (const SLDBase_Model::PathReplaceMap& theTable, const Base_UTF16String& theName);

    //! A stored name: UTF-8, or ISO 8859-1 when it is not UTF-8.
    static Base_UTF16String Name (const std::string& theText);

    //! The parts given XT data so far; a part whose file is missing or
    //! gives none is left empty (see TellLeftEmpty).
    size_t NbPartsRead() const { return myNbPartsRead; }

    //! Why the first part left empty is empty; empty when none is.
    const std::string& FirstFailure() const { return myFirstFailure; }

private:
    //! A part left empty: why, and the instances placing it.
    struct LeftEmpty
    {
        std::string              myReason;
        std::vector<std::string> myInstances;
        size_t                   myNbMore;
    };

    //! The instances named in a loss; the rest are counted.
    static constexpr size_t THE_NAMED_INSTANCES = 5;

    std::deque<const ColorMap*>    myColors;
    std::shared_ptr<SLDBase_Model> myModel;
    ModelG_ModelBuilder            myBuilder;
    SLD_ReaderParameters           myParameters;
    std::shared_ptr<Base_RWInfo>   myRWInfo;
    ModelData_Model&               myTarget;
    size_t                         myNbPartsRead;
    std::string                    myFirstFailure;
    std::vector<LeftEmpty>         myLeftEmpty;
    std::unordered_map<const SLDSchema_Model*, size_t> myLeftEmptyIndex;
    std::string                    myInstance; //!< the name of the instance mapped last, until its model is entered
};

} // namespace internal
} // namespace velto

#endif

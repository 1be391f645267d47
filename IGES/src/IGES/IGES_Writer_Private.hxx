#ifndef _IGES_Writer_Private_HeaderFile
#define _IGES_Writer_Private_HeaderFile

#include <Base_Writer_Private.hxx>
#include <IGES_WriterParameters.hxx>
#include <IGESWM_Formatter.hxx>

#include <memory>

namespace velto {
class Base_ProgressStatus;

namespace internal {

class IGESBase_Model;
class IGESWGTopo_SharedGeneratorContext;

//! The IGES writer's side of the common writer: the converted IGES model
//! of the last successful transfer.
class VELTO_EXPORT IGES_Writer_Private : public Base_Writer_Private
{
public:
    IGES_Writer_Private();
    ~IGES_Writer_Private() override;

    //! Gives mesh-only parts a B-rep representation, then converts. False
    //! when nothing was converted; the result of the last successful
    //! transfer then stays.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! A transformation matrix of the format may not scale, and the kernel's
    //! reader turns solids under a mirroring one inside out.
    bool NeedsRigidPlacements() const override { return true; }

    //! The conversion proper.
    bool Transfer (const ModelData_Model&                   theModel,
                   const ModelData_SceneGraphElementFilter& theFilter,
                   Base_ProgressStatus&                     theStatus,
                   const IGES_WriterParameters&             theParameters,
                   const std::shared_ptr<Base_RWInfo>&      theRWInfo);

    //! False before a successful transfer (no file is made) and when the
    //! file could not be written whole (an earlier file stays as it was).
    bool WriteFile (const Base_UTF16String& thePath) override;

    const IGES_WriterParameters& Parameters() const { return myParameters; }
    IGES_WriterParameters&       Parameters() { return myParameters; }

    //! The model of the last successful transfer; null before.
    const std::shared_ptr<IGESBase_Model>& Model() const { return myModel; }

    //! One layer entity per layer of the model, numbered from 1 in the
    //! model's order (a repeated name keeps its first entity but is counted).
    //! Answers the level after the model's layers, which the layers that
    //! elements carry but the model does not list take, in visiting order.
    static int32_t CreateLayers (const ModelData_Model& theModel, IGESWGTopo_SharedGeneratorContext& theShared);

    typedef IGESWM_Formatter::PhaseTime PhaseTime;

    //! Where the last Transfer and WriteFile spent their time: conversion of
    //! the parts, filling of the model (scene graph and entity numbering),
    //! formatting of the entities, and writing of the records.
    struct PhaseTimes
    {
        PhaseTime Conversion;
        PhaseTime Filling;
        PhaseTime Formatting;
        PhaseTime Writing;
    };

    const PhaseTimes& Times() const { return myTimes; }

private:
    IGES_WriterParameters           myParameters;
    std::shared_ptr<IGESBase_Model> myModel;
    PhaseTimes                      myTimes;
};

} // namespace internal
} // namespace velto

#endif

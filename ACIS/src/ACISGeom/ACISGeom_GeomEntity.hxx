#ifndef _ACISGeom_GeomEntity_HeaderFile
#define _ACISGeom_GeomEntity_HeaderFile

#include <ACISBase_Entity.hxx>

namespace velto {
namespace internal {

//! The base of curves, surfaces, points, pcurves and topology: the fields
//! every geometric record carries after the common entity fields.
class VELTO_EXPORT ACISGeom_GeomEntity : public ACISBase_Entity
{
public:
    ACISGeom_GeomEntity();
    ~ACISGeom_GeomEntity() override;

    ACISGeom_GeomEntity (const ACISGeom_GeomEntity&) = delete;
    ACISGeom_GeomEntity& operator= (const ACISGeom_GeomEntity&) = delete;

    //! Visits nothing.
    void Accept (ACISBase_EntityVisitor& theVisitor) const override;
    bool ResolveReferences (const ACISBase_Model& theModel) override;
    void ClearReferences() override;

    //! A new list of theCount empty pattern attribute links replaces the old.
    void SetNbPatternAttributes (int theCount);
    int  NbPatternAttributes() const { return myNbPatternAttributes; }
    ACISBase_Link<ACISBase_Attrib>& PatternAttribute (int theIndex) { return myPatternAttributes[theIndex]; }
    const ACISBase_Link<ACISBase_Attrib>& PatternAttribute (int theIndex) const
    {
        return myPatternAttributes[theIndex];
    }

    //! A new list of theCount zero pattern integers replaces the old.
    void SetNbPatternIntegers (int theCount);
    int  NbPatternIntegers() const { return myNbPatternIntegers; }
    int& PatternInteger (int theIndex) { return myPatternIntegers[theIndex]; }
    int  PatternInteger (int theIndex) const { return myPatternIntegers[theIndex]; }

public:
    int                            integer1100;  //!< follows the entity fields from version 1100
    ACISBase_Link<ACISBase_Entity> pattern;      //!< normally an APATTERN record
    bool                           patternFlag1;
    bool                           patternFlag2;

private:
    void FreePatternAttributes();
    void FreePatternIntegers();

    ACISBase_Link<ACISBase_Attrib>* myPatternAttributes;
    int                             myNbPatternAttributes;
    int*                            myPatternIntegers;
    int                             myNbPatternIntegers;

public:
    DEFINE_STANDARD_RTTIEXT (ACISGeom_GeomEntity, ACISBase_Entity)
};

} // namespace internal
} // namespace velto

#endif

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

    //! The two flags of the pattern data (false when there is none).
    bool PatternFlag1() const;
    bool PatternFlag2() const;
    void SetPatternFlag1 (bool theValue);
    void SetPatternFlag2 (bool theValue);

    //! A new list of theCount empty pattern attribute links replaces the old.
    void SetNbPatternAttributes (int theCount);
    int  NbPatternAttributes() const;
    ACISBase_Link<ACISBase_Attrib>&       PatternAttribute (int theIndex);
    const ACISBase_Link<ACISBase_Attrib>& PatternAttribute (int theIndex) const;

    //! A new list of theCount zero pattern integers replaces the old.
    void SetNbPatternIntegers (int theCount);
    int  NbPatternIntegers() const;
    int& PatternInteger (int theIndex);
    int  PatternInteger (int theIndex) const;

public:
    int                            integer1100; //!< follows the entity fields from version 1100
    ACISBase_Link<ACISBase_Entity> pattern;     //!< normally an APATTERN record

private:
    struct PatternData;

    //! The pattern data, made for the few records that have any: most do
    //! not, and every record of a file pays for what lies here.
    PatternData& ChangePattern();

    PatternData* myPattern;

public:
    DEFINE_STANDARD_RTTIEXT (ACISGeom_GeomEntity, ACISBase_Entity)
};

} // namespace internal
} // namespace velto

#endif

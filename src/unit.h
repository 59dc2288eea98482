#ifndef QUANTARO_UNIT_H
#define QUANTARO_UNIT_H

#include "quantaro_export.h"

#include <QChar>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QString>

#include <functional>

class QDebug;

/*!
    \namespace Quantaro
    \brief Everything of quantaro: the handles, the identifiers and their helpers.
*/
namespace Quantaro {
Q_NAMESPACE_EXPORT(QUANTARO_EXPORT)

/*!
    \brief Identifies a category, independently of any language.

    The values are stored and passed by callers and never change. Real categories run from 0
    (LengthCategory) to 24 (BinaryDataCategory) without a gap; InvalidCategory (-1) is the id
    of the null category. Names are available through QMetaEnum::fromType<CategoryId>().
*/
enum CategoryId : int {
    InvalidCategory = -1,
    LengthCategory = 0,
    AreaCategory = 1,
    VolumeCategory = 2,
    TemperatureCategory = 3,
    VelocityCategory = 4,
    MassCategory = 5,
    PressureCategory = 6,
    EnergyCategory = 7,
    CurrencyCategory = 8,
    PowerCategory = 9,
    TimeCategory = 10,
    FuelEfficiencyCategory = 11,
    DensityCategory = 12,
    AccelerationCategory = 13,
    AngleCategory = 14,
    FrequencyCategory = 15,
    ForceCategory = 16,
    ThermalConductivityCategory = 17,
    ThermalFluxCategory = 18,
    ThermalGenerationCategory = 19,
    VoltageCategory = 20,
    ElectricalCurrentCategory = 21,
    ElectricalResistanceCategory = 22,
    PermeabilityCategory = 23,
    BinaryDataCategory = 24,
};

/*!
    \brief Identifies a unit, independently of any language.

    Each category owns a block of ids that starts at a multiple of 1000 (Joule is 7010, Bit
    34033); InvalidUnit (-1) is the id of the null unit, and NoUnit and Percent belong to no
    category. The values are stored and passed by callers and never change. An id that names
    no unit of a category gives the null unit there. Names are available through
    QMetaEnum::fromType<UnitId>().
*/
enum UnitId : int {
    InvalidUnit = -1,
    NoUnit = 0,
    Percent = 1,

    // Area
    SquareYottameter = 1000,
    SquareZettameter = 1001,
    SquareExameter = 1002,
    SquarePetameter = 1003,
    SquareTerameter = 1004,
    SquareGigameter = 1005,
    SquareMegameter = 1006,
    SquareKilometer = 1007,
    SquareHectometer = 1008,
    SquareDecameter = 1009,
    SquareMeter = 1010,
    SquareDecimeter = 1011,
    SquareCentimeter = 1012,
    SquareMillimeter = 1013,
    SquareMicrometer = 1014,
    SquareNanometer = 1015,
    SquarePicometer = 1016,
    SquareFemtometer = 1017,
    SquareAttometer = 1018,
    SquareZeptometer = 1019,
    SquareYoctometer = 1020,
    Acre = 1021,
    SquareFoot = 1022,
    SquareInch = 1023,
    SquareMile = 1024,
    SquareYard = 1025,

    // Length
    Yottameter = 2000,
    Zettameter = 2001,
    Exameter = 2002,
    Petameter = 2003,
    Terameter = 2004,
    Gigameter = 2005,
    Megameter = 2006,
    Kilometer = 2007,
    Hectometer = 2008,
    Decameter = 2009,
    Meter = 2010,
    Decimeter = 2011,
    Centimeter = 2012,
    Millimeter = 2013,
    Micrometer = 2014,
    Nanometer = 2015,
    Picometer = 2016,
    Femtometer = 2017,
    Attometer = 2018,
    Zeptometer = 2019,
    Yoctometer = 2020,
    Inch = 2021,
    Foot = 2022,
    Yard = 2023,
    Mile = 2024,
    NauticalMile = 2025,
    LightYear = 2026,
    Parsec = 2027,
    AstronomicalUnit = 2028,
    Thou = 2029,
    Angstrom = 2030,
    Furlong = 2031,
    Fathom = 2032,
    ScandinavianMile = 2033,
    TypographicPoint = 2034,

    // Volume
    CubicYottameter = 3000,
    CubicZettameter = 3001,
    CubicExameter = 3002,
    CubicPetameter = 3003,
    CubicTerameter = 3004,
    CubicGigameter = 3005,
    CubicMegameter = 3006,
    CubicKilometer = 3007,
    CubicHectometer = 3008,
    CubicDecameter = 3009,
    CubicMeter = 3010,
    CubicDecimeter = 3011,
    CubicCentimeter = 3012,
    CubicMillimeter = 3013,
    CubicMicrometer = 3014,
    CubicNanometer = 3015,
    CubicPicometer = 3016,
    CubicFemtometer = 3017,
    CubicAttometer = 3018,
    CubicZeptometer = 3019,
    CubicYoctometer = 3020,
    Yottaliter = 3021,
    Zettaliter = 3022,
    Exaliter = 3023,
    Petaliter = 3024,
    Teraliter = 3025,
    Gigaliter = 3026,
    Megaliter = 3027,
    Kiloliter = 3028,
    Hectoliter = 3029,
    Decaliter = 3030,
    Liter = 3031,
    Deciliter = 3032,
    Centiliter = 3033,
    Milliliter = 3034,
    Microliter = 3035,
    Nanoliter = 3036,
    Picoliter = 3037,
    Femtoliter = 3038,
    Attoliter = 3039,
    Zeptoliter = 3040,
    Yoctoliter = 3041,
    CubicFoot = 3042,
    CubicInch = 3043,
    CubicMile = 3044,
    FluidOunce = 3045,
    Cup = 3046,
    Teaspoon = 3047,
    Tablespoon = 3048,
    GallonUS = 3049,
    PintImperial = 3050,
    OilBarrel = 3051,
    GallonImperial = 3052,
    PintUS = 3053,
    QuartUS = 3054,
    QuartImperial = 3055,
    FluidOunceImperial = 3056,
    CubicYard = 3057,
    GillUS = 3058,
    GillImperial = 3059,
    CupMetric = 3060,
    PintMetric = 3061,
    BushelUS = 3062,
    BushelImperial = 3063,
    AcreFoot = 3064,
    Jigger = 3065,

    // Mass
    Yottagram = 4000,
    Zettagram = 4001,
    Exagram = 4002,
    Petagram = 4003,
    Teragram = 4004,
    Gigagram = 4005,
    Megagram = 4006,
    Kilogram = 4007,
    Hectogram = 4008,
    Decagram = 4009,
    Gram = 4010,
    Decigram = 4011,
    Centigram = 4012,
    Milligram = 4013,
    Microgram = 4014,
    Nanogram = 4015,
    Picogram = 4016,
    Femtogram = 4017,
    Attogram = 4018,
    Zeptogram = 4019,
    Yoctogram = 4020,
    Ton = 4021,
    Carat = 4022,
    Pound = 4023,
    Ounce = 4024,
    TroyOunce = 4025,
    MassNewton = 4026,
    Kilonewton = 4027,
    Stone = 4028,
    Grain = 4029,
    ShortTon = 4030,
    LongTon = 4031,

    // Pressure
    Yottapascal = 5000,
    Zettapascal = 5001,
    Exapascal = 5002,
    Petapascal = 5003,
    Terapascal = 5004,
    Gigapascal = 5005,
    Megapascal = 5006,
    Kilopascal = 5007,
    Hectopascal = 5008,
    Decapascal = 5009,
    Pascal = 5010,
    Decipascal = 5011,
    Centipascal = 5012,
    Millipascal = 5013,
    Micropascal = 5014,
    Nanopascal = 5015,
    Picopascal = 5016,
    Femtopascal = 5017,
    Attopascal = 5018,
    Zeptopascal = 5019,
    Yoctopascal = 5020,
    Bar = 5021,
    Millibar = 5022,
    Decibar = 5023,
    Torr = 5024,
    TechnicalAtmosphere = 5025,
    Atmosphere = 5026,
    PoundForcePerSquareInch = 5027,
    InchesOfMercury = 5028,
    MillimetersOfMercury = 5029,

    // Temperature
    Kelvin = 6000,
    Celsius = 6001,
    Fahrenheit = 6002,
    Rankine = 6003,
    Delisle = 6004,
    TemperatureNewton = 6005,
    Reaumur = 6006,
    Romer = 6007,

    // Energy
    Yottajoule = 7000,
    Zettajoule = 7001,
    Exajoule = 7002,
    Petajoule = 7003,
    Terajoule = 7004,
    Gigajoule = 7005,
    Megajoule = 7006,
    Kilojoule = 7007,
    Hectojoule = 7008,
    Decajoule = 7009,
    Joule = 7010,
    Decijoule = 7011,
    Centijoule = 7012,
    Millijoule = 7013,
    Microjoule = 7014,
    Nanojoule = 7015,
    Picojoule = 7016,
    Femtojoule = 7017,
    Attojoule = 7018,
    Zeptojoule = 7019,
    Yoctojoule = 7020,
    GuidelineDailyAmount = 7021,
    Electronvolt = 7022,
    Rydberg = 7023,
    Kilocalorie = 7024,
    PhotonWavelength = 7025,
    KiloJoulePerMole = 7026,
    JoulePerMole = 7027,
    Btu = 7028,
    Erg = 7029,

    // Currency
    Eur = 8000,
    Ats = 8001,
    Bef = 8002,
    Nlg = 8003,
    Fim = 8004,
    Frf = 8005,
    Dem = 8006,
    Iep = 8007,
    Itl = 8008,
    Luf = 8009,
    Pte = 8010,
    Esp = 8011,
    Grd = 8012,
    Sit = 8013,
    Cyp = 8014,
    Mtl = 8015,
    Skk = 8016,
    Usd = 8017,
    Jpy = 8018,
    Bgn = 8019,
    Czk = 8020,
    Dkk = 8021,
    Eek = 8022,
    Gbp = 8023,
    Huf = 8024,
    Ltl = 8025,
    Lvl = 8026,
    Pln = 8027,
    Ron = 8028,
    Sek = 8029,
    Chf = 8030,
    Nok = 8031,
    Hrk = 8032,
    Rub = 8033,
    Try = 8034,
    Aud = 8035,
    Brl = 8036,
    Cad = 8037,
    Cny = 8038,
    Hkd = 8039,
    Idr = 8040,
    Inr = 8041,
    Krw = 8042,
    Mxn = 8043,
    Myr = 8044,
    Nzd = 8045,
    Php = 8046,
    Sgd = 8047,
    Thb = 8048,
    Zar = 8049,
    Ils = 8050,
    Isk = 8051,

    // Speed
    MeterPerSecond = 9000,
    KilometerPerHour = 9001,
    MilePerHour = 9002,
    FootPerSecond = 9003,
    InchPerSecond = 9004,
    Knot = 9005,
    Mach = 9006,
    SpeedOfLight = 9007,
    Beaufort = 9008,

    // Power
    Yottawatt = 10000,
    Zettawatt = 10001,
    Exawatt = 10002,
    Petawatt = 10003,
    Terawatt = 10004,
    Gigawatt = 10005,
    Megawatt = 10006,
    Kilowatt = 10007,
    Hectowatt = 10008,
    Decawatt = 10009,
    Watt = 10010,
    Deciwatt = 10011,
    Centiwatt = 10012,
    Milliwatt = 10013,
    Microwatt = 10014,
    Nanowatt = 10015,
    Picowatt = 10016,
    Femtowatt = 10017,
    Attowatt = 10018,
    Zeptowatt = 10019,
    Yoctowatt = 10020,
    Horsepower = 10021,
    DecibelKilowatt = 10022,
    DecibelWatt = 10023,
    DecibelMilliwatt = 10024,
    DecibelMicrowatt = 10025,
    MetricHorsepower = 10026,

    // Time
    Yottasecond = 11000,
    Zettasecond = 11001,
    Exasecond = 11002,
    Petasecond = 11003,
    Terasecond = 11004,
    Gigasecond = 11005,
    Megasecond = 11006,
    Kilosecond = 11007,
    Hectosecond = 11008,
    Decasecond = 11009,
    Second = 11010,
    Decisecond = 11011,
    Centisecond = 11012,
    Millisecond = 11013,
    Microsecond = 11014,
    Nanosecond = 11015,
    Picosecond = 11016,
    Femtosecond = 11017,
    Attosecond = 11018,
    Zeptosecond = 11019,
    Yoctosecond = 11020,
    Minute = 11021,
    Hour = 11022,
    Day = 11023,
    Week = 11024,
    JulianYear = 11025,
    LeapYear = 11026,
    Year = 11027,

    // Fuel efficiency
    LitersPer100Kilometers = 12000,
    MilePerUsGallon = 12001,
    MilePerImperialGallon = 12002,
    KilometrePerLitre = 12003,

    // Density
    YottakilogramsPerCubicMeter = 13000,
    ZettakilogramPerCubicMeter = 13001,
    ExakilogramPerCubicMeter = 13002,
    PetakilogramPerCubicMeter = 13003,
    TerakilogramPerCubicMeter = 13004,
    GigakilogramPerCubicMeter = 13005,
    MegakilogramPerCubicMeter = 13006,
    KilokilogramPerCubicMeter = 13007,
    HectokilogramsPerCubicMeter = 13008,
    DecakilogramsPerCubicMeter = 13009,
    KilogramsPerCubicMeter = 13010,
    DecikilogramsPerCubicMeter = 13011,
    CentikilogramsPerCubicMeter = 13012,
    MillikilogramsPerCubicMeter = 13013,
    MicrokilogramsPerCubicMeter = 13014,
    NanokilogramsPerCubicMeter = 13015,
    PicokilogramsPerCubicMeter = 13016,
    FemtokilogramsPerCubicMeter = 13017,
    AttokilogramsPerCubicMeter = 13018,
    ZeptokilogramsPerCubicMeter = 13019,
    YoctokilogramsPerCubicMeter = 13020,
    KilogramPerLiter = 13021,
    GramPerLiter = 13022,
    GramPerMilliliter = 13023,
    OuncePerCubicInch = 13024,
    OuncePerCubicFoot = 13025,
    OuncePerCubicYard = 13026,
    PoundPerCubicInch = 13027,
    PoundPerCubicFoot = 13028,
    PoundPerCubicYard = 13029,

    // Acceleration
    MetresPerSecondSquared = 14000,
    FeetPerSecondSquared = 14001,
    StandardGravity = 14002,

    // Force
    Yottanewton = 15000,
    Zettanewton = 15001,
    Exanewton = 15002,
    Petanewton = 15003,
    Teranewton = 15004,
    Giganewton = 15005,
    Meganewton = 15006,
    KilonewtonForce = 15007,
    Hectonewton = 15008,
    Decanewton = 15009,
    Newton = 15010,
    Decinewton = 15011,
    Centinewton = 15012,
    Millinewton = 15013,
    Micronewton = 15014,
    Nanonewton = 15015,
    Piconewton = 15016,
    Femtonewton = 15017,
    Attonewton = 15018,
    Zeptonewton = 15019,
    Yoctonewton = 15020,
    Dyne = 15021,
    Kilopond = 15022,
    PoundForce = 15023,
    Poundal = 15024,

    // Angle
    Degree = 16000,
    Radian = 16001,
    Gradian = 16002,
    ArcMinute = 16003,
    ArcSecond = 16004,
    Revolution = 16005,

    // Frequency
    Yottahertz = 17000,
    Zettahertz = 17001,
    Exahertz = 17002,
    Petahertz = 17003,
    Terahertz = 17004,
    Gigahertz = 17005,
    Megahertz = 17006,
    Kilohertz = 17007,
    Hectohertz = 17008,
    Decahertz = 17009,
    Hertz = 17010,
    Decihertz = 17011,
    Centihertz = 17012,
    Millihertz = 17013,
    Microhertz = 17014,
    Nanohertz = 17015,
    Picohertz = 17016,
    Femtohertz = 17017,
    Attohertz = 17018,
    Zeptohertz = 17019,
    Yoctohertz = 17020,
    RPM = 17021,

    // Thermal conductivity
    WattPerMeterKelvin = 18000,
    BtuPerFootHourFahrenheit = 18001,
    BtuPerSquareFootHourFahrenheitPerInch = 18002,

    // Thermal flux density
    WattPerSquareMeter = 19000,
    BtuPerHourPerSquareFoot = 19001,

    // Thermal generation
    WattPerCubicMeter = 20000,
    BtuPerHourPerCubicFoot = 20001,

    // Voltage
    Yottavolts = 30000,
    Zettavolts = 30001,
    Exavolts = 30002,
    Petavolts = 30003,
    Teravolts = 30004,
    Gigavolts = 30005,
    Megavolts = 30006,
    Kilovolts = 30007,
    Hectovolts = 30008,
    Decavolts = 30009,
    Volts = 30010,
    Decivolts = 30011,
    Centivolts = 30012,
    Millivolts = 30013,
    Microvolts = 30014,
    Nanovolts = 30015,
    Picovolts = 30016,
    Femtovolts = 30017,
    Attovolts = 30018,
    Zeptovolts = 30019,
    Yoctovolts = 30020,
    Statvolts = 30021,

    // Electrical current
    Yottaampere = 31000,
    Zettaampere = 31001,
    Exaampere = 31002,
    Petaampere = 31003,
    Teraampere = 31004,
    Gigaampere = 31005,
    Megaampere = 31006,
    Kiloampere = 31007,
    Hectoampere = 31008,
    Decaampere = 31009,
    Ampere = 31010,
    Deciampere = 31011,
    Centiampere = 31012,
    Milliampere = 31013,
    Microampere = 31014,
    Nanoampere = 31015,
    Picoampere = 31016,
    Femtoampere = 31017,
    Attoampere = 31018,
    Zeptoampere = 31019,
    Yoctoampere = 31020,

    // Resistance
    Yottaohms = 32000,
    Zettaohms = 32001,
    Exaohms = 32002,
    Petaohms = 32003,
    Teraohms = 32004,
    Gigaohms = 32005,
    Megaohms = 32006,
    Kiloohms = 32007,
    Hectoohms = 32008,
    Decaohms = 32009,
    Ohms = 32010,
    Deciohms = 32011,
    Centiohms = 32012,
    Milliohms = 32013,
    Microohms = 32014,
    Nanoohms = 32015,
    Picoohms = 32016,
    Femtoohms = 32017,
    Attoohms = 32018,
    Zeptoohms = 32019,
    Yoctoohms = 32020,

    // Permeability
    Darcy = 33000,
    MiliDarcy = 33001,
    PermeabilitySquareMicrometer = 33002,

    // Binary data
    Yobibyte = 34000,
    Yobibit = 34001,
    Yottabyte = 34002,
    Yottabit = 34003,
    Zebibyte = 34004,
    Zebibit = 34005,
    Zettabyte = 34006,
    Zettabit = 34007,
    Exbibyte = 34008,
    Exbibit = 34009,
    Exabyte = 34010,
    Exabit = 34011,
    Pebibyte = 34012,
    Pebibit = 34013,
    Petabyte = 34014,
    Petabit = 34015,
    Tebibyte = 34016,
    Tebibit = 34017,
    Terabyte = 34018,
    Terabit = 34019,
    Gibibyte = 34020,
    Gibibit = 34021,
    Gigabyte = 34022,
    Gigabit = 34023,
    Mebibyte = 34024,
    Mebibit = 34025,
    Megabyte = 34026,
    Megabit = 34027,
    Kibibyte = 34028,
    Kibibit = 34029,
    Kilobyte = 34030,
    Kilobit = 34031,
    Byte = 34032,
    Bit = 34033,
};

// Names for both enumerations: QMetaEnum::fromType<Quantaro::UnitId>().valueToKey(Joule) is
// "Joule", and qDebug() prints enumerators by name.
Q_ENUM_NS(CategoryId)
Q_ENUM_NS(UnitId)

class UnitCategory;
class UnitPrivate;

/*!
    \brief One unit of a category: its symbol, description, conversion and formats.

    A Unit is a handle: copies share one record, which lives as long as a handle or its
    category refers to it. A default-constructed Unit is the null unit, which answers every
    query with an empty result. Units are obtained from a UnitCategory or a Converter, and
    converted through their category.

    Every operation is const and may be called from many threads at once; copying and
    dropping handles is thread-safe too.
*/
class QUANTARO_EXPORT Unit
{
public:
    /*! Constructs the null unit. */
    Unit();
    /*! Constructs a handle that shares the record of \a other. */
    Unit(const Unit &other);
    /*! Constructs a handle that takes over the record of \a other. */
    Unit(Unit &&other) noexcept;
    /*! Releases this handle's share of the record. */
    virtual ~Unit();
    /*! Makes this handle share the record of \a other, and returns it. */
    Unit &operator=(const Unit &other);
    /*! Exchanges the records of this handle and \a other, and returns this handle. */
    Unit &operator=(Unit &&other) noexcept;
    /*! Exchanges the records of this handle and \a other. */
    void swap(Unit &other) noexcept { d.swap(other.d); }

    /*!
        True when both units are null, or when both have the same category and unit id (a
        unit of one converter equals the same unit of another).
    */
    [[nodiscard]] bool operator==(const Unit &other) const;
    /*! The opposite of operator==(). */
    [[nodiscard]] bool operator!=(const Unit &other) const { return !(*this == other); }

    /*! True for the null unit, which has no record. */
    [[nodiscard]] bool isNull() const;
    /*! False for the null unit; every unit a category hands out is valid. */
    [[nodiscard]] bool isValid() const;
    /*! The unit's id; InvalidUnit for the null unit. */
    [[nodiscard]] UnitId id() const;
    /*! The id of the unit's category; InvalidCategory for the null unit. */
    [[nodiscard]] CategoryId categoryId() const;
    /*! The symbol ("kJ"), in the language current when the category was built. */
    [[nodiscard]] QString symbol() const;
    /*! The description for lists ("kilojoules"), in the language of the category. */
    [[nodiscard]] QString description() const;
    /*!
        The category that registered this unit; the null category once that category's data
        is gone (a unit may outlive its converter), and for the null unit.
    */
    [[nodiscard]] UnitCategory category() const;

    /*!
        Renders \a number in this unit with its translated format: the integer format when
        the number is whole and fits a qint64 ("1 kilojoule", "2 kilojoules", plural forms
        by the current language's rule), the real format otherwise ("2.5 kilojoules").

        The number follows the default QLocale and the arguments of QString::arg(double):
        \a fieldWidth, \a format ('g', 'f', 'e', ...), \a precision (-1 means six digits)
        and \a fillChar. Precisions above 1074 count as 1074 and field widths beyond 4096
        either way as 4096. -0 renders as 0; infinities and NaN render as Qt prints them.
        The null unit renders as an empty string. The format is looked up in the language
        current at the call.
    */
    [[nodiscard]] QString toString(qreal number, int fieldWidth = 0, char format = 'g',
                                   int precision = -1,
                                   const QChar &fillChar = QLatin1Char(' ')) const;
    /*!
        Renders \a number and the unit's symbol through the category's symbol format
        ("6.1415 m"); the arguments are those of toString(). The null unit renders as an
        empty string.
    */
    [[nodiscard]] QString toSymbolString(qreal number, int fieldWidth = 0, char format = 'g',
                                         int precision = -1,
                                         const QChar &fillChar = QLatin1Char(' ')) const;

private:
    explicit Unit(UnitPrivate *dd);
    // Open to the category core only: conversions go through a category.
    qreal toDefault(qreal value) const;
    qreal fromDefault(qreal value) const;

    friend class UnitPrivate;
    friend class UnitCategoryPrivate;
    QExplicitlySharedDataPointer<UnitPrivate> d;
};

/*! Exchanges the records of \a a and \a b. \relates Unit */
inline void swap(Unit &a, Unit &b) noexcept
{
    a.swap(b);
}

/*!
    \relates Unit
    A hash of \a unit with \a seed, consistent with Unit::operator==() (by category and unit
    id), so units serve as keys of QHash and QSet; std::hash<Unit> gives the same.
*/
[[nodiscard]] QUANTARO_EXPORT uint qHash(const Unit &unit, uint seed = 0) noexcept;

/*!
    \relates Unit
    Writes \a unit to \a debug as "Quantaro::Unit(Quantaro::Kilojoule, "kJ")", or
    "Quantaro::Unit()" for the null unit.
*/
QUANTARO_EXPORT QDebug operator<<(QDebug debug, const Unit &unit);

} // namespace Quantaro

//! \cond
template<>
struct std::hash<Quantaro::Unit>
{
    size_t operator()(const Quantaro::Unit &unit) const noexcept { return Quantaro::qHash(unit); }
};

//! \endcond

Q_DECLARE_METATYPE(Quantaro::Unit)

#endif // QUANTARO_UNIT_H

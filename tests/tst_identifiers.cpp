#include "unit.h"

#include <QMetaEnum>
#include <QString>
#include <QTest>

#include <type_traits>

using namespace Quantaro;

// Callers store these values and pass them back as plain integers, so the enumerations must
// stay unscoped 32-bit ints and every fixed value must stay where it is.
static_assert(std::is_enum_v<CategoryId> && std::is_enum_v<UnitId>);
static_assert(std::is_same_v<std::underlying_type_t<CategoryId>, int>);
static_assert(std::is_same_v<std::underlying_type_t<UnitId>, int>);
static_assert(sizeof(CategoryId) == 4 && sizeof(UnitId) == 4);
// A scoped enumeration would not convert implicitly.
static_assert(std::is_convertible_v<CategoryId, int> && std::is_convertible_v<UnitId, int>);

static_assert(InvalidCategory == -1);
static_assert(LengthCategory == 0);
static_assert(AccelerationCategory == 13);
static_assert(ThermalConductivityCategory == 17);
static_assert(ThermalFluxCategory == 18);
static_assert(ThermalGenerationCategory == 19);
static_assert(PermeabilityCategory == 23);
static_assert(BinaryDataCategory == 24);

static_assert(InvalidUnit == -1);
static_assert(NoUnit == 0);
static_assert(Percent == 1);

// The first and last enumerator of every block. Values inside a block are consecutive, so
// these two pin the size of the block as well.
static_assert(SquareYottameter == 1000 && SquareYard == 1025);
static_assert(Yottameter == 2000 && TypographicPoint == 2034);
static_assert(CubicYottameter == 3000 && Jigger == 3065);
static_assert(Yottagram == 4000 && LongTon == 4031);
static_assert(Yottapascal == 5000 && MillimetersOfMercury == 5029);
static_assert(Kelvin == 6000 && Romer == 6007);
static_assert(Yottajoule == 7000 && Erg == 7029);
static_assert(Eur == 8000 && Isk == 8051);
static_assert(MeterPerSecond == 9000 && Beaufort == 9008);
static_assert(Yottawatt == 10000 && MetricHorsepower == 10026);
static_assert(Yottasecond == 11000 && Year == 11027);
static_assert(LitersPer100Kilometers == 12000 && KilometrePerLitre == 12003);
static_assert(YottakilogramsPerCubicMeter == 13000 && PoundPerCubicYard == 13029);
static_assert(MetresPerSecondSquared == 14000 && StandardGravity == 14002);
static_assert(Yottanewton == 15000 && Poundal == 15024);
static_assert(Degree == 16000 && Revolution == 16005);
static_assert(Yottahertz == 17000 && RPM == 17021);
static_assert(WattPerMeterKelvin == 18000 && BtuPerSquareFootHourFahrenheitPerInch == 18002);
static_assert(WattPerSquareMeter == 19000 && BtuPerHourPerSquareFoot == 19001);
static_assert(WattPerCubicMeter == 20000 && BtuPerHourPerCubicFoot == 20001);
static_assert(Yottavolts == 30000 && Statvolts == 30021);
static_assert(Yottaampere == 31000 && Yoctoampere == 31020);
static_assert(Yottaohms == 32000 && Yoctoohms == 32020);
static_assert(Darcy == 33000 && PermeabilitySquareMicrometer == 33002);
static_assert(Yobibyte == 34000 && Bit == 34033);

// Prefixed runs put the unprefixed unit ten after the yotta one; the litre has a run of its
// own inside the volume block.
static_assert(Joule == Yottajoule + 10 && Joule == 7010);
static_assert(Pascal == 5010 && Second == 11010 && Hertz == 17010);
static_assert(KilogramsPerCubicMeter == 13010 && Volts == 30010 && Ampere == 31010
              && Ohms == 32010);
static_assert(Yottaliter == 3021 && Liter == 3031 && Yoctoliter == 3041);

// Ids that are declared in an order the energy factory does not follow, and odd spellings
// whose values callers rely on.
static_assert(PhotonWavelength == 7025 && KiloJoulePerMole == 7026 && JoulePerMole == 7027);
static_assert(KilokilogramPerCubicMeter == 13007 && OuncePerCubicYard == 13026);
static_assert(MiliDarcy == 33001);

// Units added to a block take the ids after its last one; those before keep theirs.
static_assert(SquareMile == 1024 && Angstrom == 2030 && PintUS == 3053 && Stone == 4028);
static_assert(DecibelMicrowatt == 10025 && ArcSecond == 16004);
static_assert(QuartUS == 3054 && FluidOunceImperial == 3056 && CubicYard == 3057);

class tst_Identifiers : public QObject
{
    Q_OBJECT

private slots:
    void implicitConversion();
    void names_data();
    void names();
};

namespace {

// What a caller does with an id it keeps as text: an unscoped enumeration promotes to int
// and takes QString::number(int); a scoped one would not compile here.
QString stored(int id)
{
    return QString::number(id);
}

} // namespace

void tst_Identifiers::implicitConversion()
{
    QCOMPARE(stored(InvalidCategory), QStringLiteral("-1"));
    QCOMPARE(stored(BinaryDataCategory), QStringLiteral("24"));
    QCOMPARE(stored(InvalidUnit), QStringLiteral("-1"));
    QCOMPARE(stored(Joule), QStringLiteral("7010"));
    QCOMPARE(QString::number(Bit), QStringLiteral("34033"));
    // Arithmetic on ids stays in int and reads back as the enumerator it lands on.
    QCOMPARE(UnitId(Yottajoule + 10), Joule);
    QCOMPARE(CategoryId(BinaryDataCategory - 1), PermeabilityCategory);
}

void tst_Identifiers::names_data()
{
    QTest::addColumn<bool>("isUnit");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("InvalidCategory")
        << false << int(InvalidCategory) << QByteArray("InvalidCategory");
    QTest::newRow("LengthCategory") << false << int(LengthCategory) << QByteArray("LengthCategory");
    QTest::newRow("BinaryDataCategory") << false << 24 << QByteArray("BinaryDataCategory");
    QTest::newRow("InvalidUnit") << true << -1 << QByteArray("InvalidUnit");
    QTest::newRow("Joule") << true << 7010 << QByteArray("Joule");
    QTest::newRow("MiliDarcy") << true << 33001 << QByteArray("MiliDarcy");
    QTest::newRow("Bit") << true << 34033 << QByteArray("Bit");
}

// A program can print and parse the enumerators by name.
void tst_Identifiers::names()
{
    QFETCH(bool, isUnit);
    QFETCH(int, value);
    QFETCH(QByteArray, name);
    const QMetaEnum metaEnum
        = isUnit ? QMetaEnum::fromType<UnitId>() : QMetaEnum::fromType<CategoryId>();
    QVERIFY(metaEnum.isValid());
    QCOMPARE(QByteArray(metaEnum.valueToKey(value)), name);
    bool found = false;
    QCOMPARE(metaEnum.keyToValue(name.constData(), &found), value);
    QVERIFY(found);
    QCOMPARE(metaEnum.keyCount(), isUnit ? 544 : 26);
    QCOMPARE(metaEnum.valueToKey(isUnit ? 999 : 25), nullptr);
}

QTEST_APPLESS_MAIN(tst_Identifiers)
#include "tst_identifiers.moc"

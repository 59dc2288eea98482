#include <QProcess>
#include <QTest>

// The process-wide converter behind Value(qreal, QString) and convertTo() stays usable until
// the process ends: static destructors and threads still running at exit may convert.
class tst_ProcessConverter : public QObject
{
    Q_OBJECT

private slots:
    void usableDuringExit_data();
    void usableDuringExit();
};

void tst_ProcessConverter::usableDuringExit_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("a static object's destructor")
        << QStringLiteral("static") << QByteArray("1.19423\n");
    QTest::newRow("a detached thread") << QStringLiteral("thread") << QByteArray("converting\n");
}

void tst_ProcessConverter::usableDuringExit()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, output);
    for (int run = 0; run < 20; ++run) {
        QProcess process;
        process.start(QStringLiteral(QUANTARO_EXIT_CONVERTER_PATH), {mode});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), output);
    }
}

QTEST_APPLESS_MAIN(tst_ProcessConverter)
#include "tst_processconverter.moc"

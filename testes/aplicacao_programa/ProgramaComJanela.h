/*
 * A gtest fixture whose SetUp points a ContextoDocumento at the started spreadsheet engine and at
 * the editor, message, table and results doubles, registers the models on the application with it,
 * then creates and shows the main frame. TearDown deletes the frame and flushes pending deferred
 * deletions.
 */
#pragma once

// The main window of the program over the real engine, with the doubles of its neighbours (DuplasPrograma.h) and
// the services recorded: what the tests of a document's life start from.

#include "DuplasPrograma.h"
#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/documento/CInteracaoMensagens.h"
#include "aplicacao/documento/ContextoDocumento.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/quadro/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class ProgramaComJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(motor);
        ASSERT_TRUE(tmp.isValid());
        ctx.motor = motor.get();
        ctx.editor = &editor;
        ctx.interacao = &interacao;
        ctx.tabelas = &tabelas;
        ctx.resultados = &resultados;
        ctx.versaoProduto = "2.0.0";
        ctx.hoje = [] { return DiaMesAno{15, 1, 2024}; };
        // Every field of ctx is set before this call receives it.
        CMontivelApp::RegistrarModelos(app, ctx);
        janela = new CMainFrame(app);
        app.setMainFrame(janela);
        janela->show();
    }

    void TearDown() override
    {
        delete janela;
        // Objects released with deleteLater are destroyed only when DeferredDelete events are
        // dispatched; this runs them before the members go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString Caminho(const QString& nome) const { return QDir::cleanPath(tmp.filePath(nome)); }

    // Declared first because members are built in order and interacao, editor and app take its
    // services.
    ServicosGravados s;
    std::unique_ptr<IMotorPlanilha> motor{Start()};
    CInteracaoMensagens interacao{s.mensagens};
    EditorDuplo editor{s.arquivos, s.mensagens};
    TabelasDuplas tabelas;
    ResultadosDuplos resultados;
    ContextoDocumento ctx;
    quadro::Application app{s.servicos()};
    CMainFrame* janela = nullptr;
    QTemporaryDir tmp;
};

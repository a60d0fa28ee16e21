# The windowed game run as a player would start it, without a display or an
# audio device: offscreen video where SDL has it, else the dummy driver.
if(TARGET escape)
  set(SDL_FIXTURE ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/sdl)
  set(SDL_RUN ${CMAKE_CURRENT_SOURCE_DIR}/sdl_run.sh $<TARGET_FILE:escape>)

  add_test(NAME sdl.escape_runs_and_closes COMMAND ${SDL_RUN} 0 --content ${SDL_FIXTURE}/game.json --frames 90)
  add_test(NAME sdl.escape_runs_windowed_size COMMAND ${SDL_RUN} 0 --content ${SDL_FIXTURE}/game.json --size 640x480 --frames 10)
  add_test(NAME sdl.escape_game_runs_and_closes COMMAND ${SDL_RUN} 0 --frames 90)
  add_test(NAME sdl.escape_help COMMAND ${SDL_RUN} 0 --help)
  add_test(NAME sdl.escape_unknown_flag COMMAND ${SDL_RUN} 2 --bogus)
  add_test(NAME sdl.escape_bad_size COMMAND ${SDL_RUN} 2 --size 12by34)
  add_test(NAME sdl.escape_missing_value COMMAND ${SDL_RUN} 2 --content)
  add_test(NAME sdl.escape_broken_content COMMAND ${SDL_RUN} 1 --content ${SDL_FIXTURE}/broken.json --frames 1)
  add_test(NAME sdl.escape_missing_content COMMAND ${SDL_RUN} 1 --content ${SDL_FIXTURE}/none.json --frames 1)
  foreach(sig INT TERM)
    add_test(NAME sdl.escape_closes_on_sig${sig}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sdl_signal.sh $<TARGET_FILE:escape> ${sig} --content ${SDL_FIXTURE}/game.json)
    set_tests_properties(sdl.escape_closes_on_sig${sig} PROPERTIES TIMEOUT 60)
  endforeach()
  set_tests_properties(sdl.escape_runs_and_closes sdl.escape_runs_windowed_size sdl.escape_game_runs_and_closes PROPERTIES TIMEOUT 60)
endif()
